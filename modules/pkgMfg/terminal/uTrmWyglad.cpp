// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTrmWyglad.h"

#include "uAppInterface.h"
#include "uLogCommon.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>

namespace trm {

QFont Czcionka(int piksele, bool gruba)
{
    // The copy is changed, so the application's own font stays as it was.
    QFont f = QApplication::font();
    f.setPixelSize(piksele);
    f.setBold(gruba);
    return f;
}

QLineEdit *Pole(const char *nazwa, QWidget *rodzic, bool tylkoOdczyt, int piksele, bool gruba)
{
    auto *e = new QLineEdit(rodzic);
    e->setObjectName(QLatin1String(nazwa));
    e->setMinimumHeight(kWysokoscPrzycisku);
    e->setFont(Czcionka(piksele, gruba));
    e->setReadOnly(tylkoOdczyt);
    if (tylkoOdczyt) {
        // Disabling keeps taps out as well as typing. Qt would then draw the text in its grey for
        // disabled widgets, so the style sheet sets it back to black.
        e->setEnabled(false);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("QLineEdit:disabled { color: black; }"));
    }
    return e;
}

bool PrawoTerminala(int pracownik, const char *kod)
{
    // The number is tested first, so 0, which stands for nobody logged in, is refused without
    // asking about any right.
    return pracownik > 0
        && LogCommon::UprawnienieTerminal(QLatin1String(kod), QString::number(pracownik),
                                          QStringLiteral("UPRAWNIENIA_MODULY"));
}

TvynView *Widok(int indeks)
{
    return AppIF ? AppIF->Views.Val(indeks) : nullptr;
}

}   // namespace trm
