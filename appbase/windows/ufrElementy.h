// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks shared by the small fixed-layout windows (message, login, wait): their bars,
// the raised bold title and the bold buttons of the bottom bar. Internal to the library.

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace vyn::okno {

// The 11-pixel font these windows are laid out for.
void UstawCzcionke(QWidget *okno);
// A plain bar with its object name, at `miejsce` in the parent.
QFrame *Pasek(QWidget *parent, const QString &nazwa, const QRect &miejsce);
// The title "stxTytul": a raised panel in bold, at the parent's top left; the caller places it.
QLabel *Tytul(QWidget *parent, const QString &tekst);
// A 100 x 30 bold button of the bottom bar, at x.
QPushButton *Przycisk(QWidget *parent, const QString &nazwa, const QString &tekst, int x);

}   // namespace vyn::okno
