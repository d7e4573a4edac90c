// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSdzAkcje.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"
#include "uMchPomoc.h"

#include <QBoxLayout>
#include <QIcon>
#include <QRegularExpression>
#include <QStringList>
#include <QToolButton>

namespace sdz {

namespace {

// The definition key of the current row's activity (the row as the list shows it: a row of the plan
// has no stored row); 0 when there is none.
int definicja(TxfmListaBazowa &lista)
{
    // Callers treat 0 as "nothing to open": an empty list, a missing view, a key with no row and
    // an empty FK_SDZ_DZL all end there, through the default of vynIntValue.
    const int id = lista.SaRekordy() ? lista.BiezaceId() : 0;
    TvynView *widok = AppIF && id != 0 ? AppIF->Views.Val(IDX("MI_SRWDZL")) : nullptr;
    TAppMapa wiersz = widok ? vyn::views::RekordKlucza(widok, QString::number(id)) : TAppMapa();
    return AppLog::vynIntValue(&wiersz, QStringLiteral("FK_SDZ_DZL"), 0);
}

}   // namespace

QList<int> Zaznaczone(TxfmListaBazowa &lista)
{
    // The minus sign belongs to the key, since rows of the plan have negative ones: "12,-7" gives
    // 12 and -7.
    static const QRegularExpression separator(QStringLiteral("[^0-9-]+"));
    QList<int> klucze;
    for (const QString &tekst : lista.GetSelectedIdList(QStringLiteral("ID")).split(separator, Qt::SkipEmptyParts)) {
        bool liczba = false;
        const int klucz = tekst.toInt(&liczba);
        // A lone "-" or a number too big for int fails toInt and is dropped; 0 means no row in
        // this code.
        if (liczba && klucz != 0)
            klucze << klucz;
    }
    return klucze;
}

std::vector<QToolButton *> Przyciski(TxfmListaBazowa &lista, const std::vector<TPrzycisk> &przyciski, bool bezTytulu)
{
    std::vector<QToolButton *> wynik;
    // The cast is unchecked, so the panel must have a box layout.
    auto *uklad = static_cast<QBoxLayout *>(lista.paButtons->layout());
    // With the print button at index 3 the new ones land at 4, 5 and so on, in the order given.
    // Were it not in this layout, indexOf would give -1 and they would start at 0.
    int pozycja = uklad->indexOf(lista.sbDrukuj);
    for (const TPrzycisk &p : przyciski) {
        // The helper needs a layout to work with; a temporary one lets the button be taken out
        // again and inserted at the position wanted here.
        QBoxLayout tymczasowy(QBoxLayout::LeftToRight);
        QToolButton *b = vyn::views::przycisk(lista.paButtons, &tymczasowy, p.opis);
        tymczasowy.removeWidget(b);
        uklad->insertWidget(++pozycja, b);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(p.ikona)));
        if (bezTytulu)
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // With the list as context the connection ends when the list is destroyed, so a handler
        // that captured it is not called afterwards.
        QObject::connect(b, &QToolButton::clicked, &lista, p.akcja);
        wynik.push_back(b);
    }
    return wynik;
}

void Pracownicy(TxfmListaBazowa &lista, bool usun)
{
    if (!lista.SaRekordy() || !IF)
        return;
    const QList<int> klucze = Zaznaczone(lista);
    if (klucze.isEmpty())
        return;
    TvynParametry p(QStringLiteral("SDZ_IDS"), mch::TekstKluczy(klucze));
    const QString nazwa = usun ? QStringLiteral("Sdz_Usun_Pracownikow") : QStringLiteral("Sdz_Przypisz_Pracownikow");
    // The function exists while the logic object that registered it does, hence the check. A
    // result of 0 or a negative code such as -301 leaves the list as it is.
    if (IF->Funkcje.Exs(nazwa) && IF->F(nazwa, &p).toInt() > 0)
        lista.Refresh(0);
}

void Instrukcja(TxfmListaBazowa &lista)
{
    const int dialog = IDX("DI_RTFVIEW");
    if (!AppIF)
        return;
    const int dzl = definicja(lista);
    if (dzl <= 0)
        return;
    TAppMapa wartosci;
    TAppMapa params{{QStringLiteral("MI"), QString::number(IDX("MI_DZC"))},
                    {QStringLiteral("ID_REKORDU"), QString::number(dzl)}};
    AppIF->Dialog(dialog, &wartosci, &params, &lista);
}

void KartaCzynnosci(TxfmListaBazowa &lista)
{
    // The logic is looked up first: without it the row is not read at all.
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_DZL")) : nullptr;
    const int dzl = log ? definicja(lista) : 0;
    if (dzl <= 0)
        return;
    TAppMapa params;
    TAppMapa wartosci;
    log->Edytuj(dzl, &params, &wartosci, &lista);
}

}   // namespace sdz
