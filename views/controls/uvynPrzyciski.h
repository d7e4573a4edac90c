// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speed buttons of a frame's button panel: named, captioned, with a hint, text beside the icon.

#include "pkgXViews_export.h"

#include <QHBoxLayout>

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
// lines (left to right, the stretches dropped) when they do not, so no caption is ever cut. Its
// panel takes the height of its lines (height for width).
class PKGXVIEWS_EXPORT TUkladPrzyciskow : public QHBoxLayout
{
public:
    explicit TUkladPrzyciskow(QWidget *panel, int wysokosc);
    ~TUkladPrzyciskow() override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &r) override;

private:
    // Lays the items out in lines within the width (only measures when uloz is false); the height.
    int linie(const QRect &r, bool uloz) const;
    int m_wysokosc;   // the panel's height with one line
};

// A speed button of the panel, named and captioned, added to the layout.
PKGXVIEWS_EXPORT QToolButton *przycisk(QWidget *panel, QBoxLayout *uklad, const Przycisk &p);

}   // namespace vyn::views
