/*
 * Holds one editing step, whose two ending flags exclude each other because setting one clears the
 * other.
 */
#include "processing/world/WControls.h"

WControls::WControls(float step, int axis, int operation, int negative)
    : m_step(step)
    , m_axis(axis)
    , m_operation(operation)
    , m_negative(negative)
{
}

void WControls::setAccept()
{
    m_accept = true;
    m_discard = false;
}

void WControls::setDiscard()
{
    m_discard = true;
    m_accept = false;
}
