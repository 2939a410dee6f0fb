#include "link/protocol/DelimitedBuffer.h"

DelimitedBuffer::DelimitedBuffer(const QByteArray& delimiter)
    : m_matcher(delimiter)
    , m_delimiterSize(delimiter.size())
{
}

QByteArrayList DelimitedBuffer::append(const QByteArray& bytes)
{
    // The rest has been searched already, but a delimiter may begin in its last bytes.
    const int resumeAt = qMax(0, m_rest.size() - m_delimiterSize + 1);
    m_rest += bytes;

    QByteArrayList pieces;
    int begin = 0;
    for (int end = m_matcher.indexIn(m_rest, resumeAt); end >= 0; end = m_matcher.indexIn(m_rest, begin)) {
        pieces << m_rest.mid(begin, end - begin);
        begin = end + m_delimiterSize;
    }
    m_rest.remove(0, begin);
    return pieces;
}
