#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

/// What an operator could not reach or read among the input controls of the top-level widget `window`: every
/// visible button, line edit, spin box, combo box, slider and tab bar that does not lie whole inside the
/// window's visible area, that is squeezed below its minimum size, or that a visible sibling covers. One line
/// each, naming the control's object name, class and geometry in the window; empty when all fit.
///
/// The visible area is the window's own, cut to `area` from its top-left corner when `area` is valid, e.g.
/// the client area a small screen leaves to a dialog. A control inside a scroll area counts as reachable when
/// it lies within the scroll area's widget and the viewport can show it whole. Controls on hidden tab pages
/// are not visible, so bring up each page and look again.
[[nodiscard]] QStringList controlsOutOfReach(const QWidget& window, const QSize& area = {});
