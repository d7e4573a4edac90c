// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speed buttons of a frame's button panel: named, captioned, with a hint, text beside the icon.

#include "pkgXViews_export.h"

#include "WrappingRowLayout.h"

class QBoxLayout;
class QToolButton;
class QWidget;

namespace vyn::views {

struct Przycisk
{
    const char *nazwa;
    const char *tytul;   // UTF-8
    const char *podpowiedz;
    bool widoczny;
};

// The row of a frame's button panel: one line while its buttons fit at their full captions, more
// lines when they do not, so no caption is ever cut.
class PKGXVIEWS_EXPORT TUkladPrzyciskow : public vyn::widgets::WrappingRowLayout
{
public:
    TUkladPrzyciskow(QWidget *panel, int wysokosc) : WrappingRowLayout(panel, wysokosc) {}
};

// A speed button of the panel, named and captioned, added to the layout.
PKGXVIEWS_EXPORT QToolButton *przycisk(QWidget *panel, QBoxLayout *uklad, const Przycisk &p);

}   // namespace vyn::views
