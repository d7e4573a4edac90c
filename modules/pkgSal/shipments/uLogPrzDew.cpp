// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrzDew.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uPrzesylkiPrawa.h"
#include "uvynTable.h"

// Links sales documents to a shipment. Dodaj lets the user choose a document from a list, looks
// for the same pair in the link table and saves a new link only when there is none. The key comes
// from the generator P_PRZ2DEW_ID.
LogPrzDew::LogPrzDew() : TLog(IDX("MI_PRZDEW"))
{
    UstawPrawa(przesylki::kPrawa);
}

QString LogPrzDew::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PRZ2DEW_ID"));
}

QString LogPrzDew::ListaBledow(int kod, const QString &)
{
    return kod == iJUZ_POWIAZANY ? QStringLiteral("Powiazanie wybranego dokumentu z przesyłką już istnieje!")
                                 : QString();
}

int LogPrzDew::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    const int przesylka = AppLog::vynValue(wartosci, QStringLiteral("FK_PRZ")).toInt();
    if (przesylka <= 0 || !AppIF || !Tabela())
        return 0;
    // A copy, so the list options set below do not reach the caller's map.
    TAppMapa p = params ? *params : TAppMapa();
    p[QStringLiteral("_@NO_DETAILS")] = QStringLiteral("1");
    p[QStringLiteral("_@DISABLE_FILTERS")] = QStringLiteral("0");
    const int lista = IDX("MI_DEWSPR");
    const int dokument = AppIF->fmLista(lista, true, IDX("MI_DEW"), lista, &p, owner);
    if (dokument <= 0)
        return 0;
    // This pair serves twice: as the condition of the duplicate search and as the values saved.
    // Both columns must match, so a document linked to another shipment can still be linked to
    // this one.
    TAppMapa para{{QStringLiteral("FK_DEW"), QString::number(dokument)},
                  {QStringLiteral("FK_PRZ"), QString::number(przesylka)}};
    TvynRecord istniejacy;
    if (Tabela()->SelectRecordWhere(&istniejacy, Tabela()->MakeWhere(&para, QString()), true) > 0)
        return Blad(iJUZ_POWIAZANY, QString(), vynKmn::kmnInformacja);
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, &para, false, false);
}
