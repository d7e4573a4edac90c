// SPDX-License-Identifier: GPL-3.0-or-later
// LogZprPz slot 1: the issue documents of a finished item (one per warehouse of its components), its
// receipt for full production, and the database's closing of the item, in one private transaction.
#include "uLogZprPz.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "vynStringList.h"

namespace {

// A key that is not exactly one integer gives "" without a query. This lets calls be nested: when
// one lookup fails, its empty result goes in as the next one's key and the whole chain ends as "".
QString pole(int rekord, const QString &kolumna, const QString &klucz)
{
    QString wartosc;
    TvynTable *tabela = vyn::views::Tabela(rekord);
    if (!tabela || vyn::views::KluczeCalkowite(klucz).size() != 1
        || tabela->SelectFieldPk(wartosc, kolumna, klucz.trimmed()) <= 0)
        return QString();
    return wartosc.trimmed();
}

// The item's product: its recipe's, else its serial number's.
QString produktPozycji(TvynTable *pozycje, int id)
{
    // Results of the two reads are not tested: a failed one leaves its key empty, and pole()
    // answers "" for it.
    QString rcp, nsr;
    if (pozycje) {
        pozycje->SelectFieldPk(rcp, QStringLiteral("FK_ZPRPZ_RCP"), QString::number(id));
        pozycje->SelectFieldPk(nsr, QStringLiteral("FK_NSR"), QString::number(id));
    }
    const QString zRecepty = pole(IDX("MI_RCP"), QStringLiteral("FK_PRD"), rcp);
    return zRecepty.isEmpty() ? pole(IDX("MI_NSR"), QStringLiteral("FK_PRD"), nsr) : zRecepty;
}

// The distinct warehouses of the item's components' lines, in the order read.
QStringList magazynySkladnikow(int id)
{
    TvynView *linie = AppIF ? AppIF->Views.Val(IDX("MI_DPZRPR")) : nullptr;
    vyn::data::StringList lista;
    if (linie)
        linie->SelectListWhere(&lista, QStringLiteral("FK_MGZ"),
                               QStringLiteral(" WHERE FK_ZSR_ZPRPZ = ") + QString::number(id), false, false, false);
    QStringList magazyny;
    // Each warehouse gets one issue document later, so repeated, empty and non-positive keys are
    // dropped here: 3, 5, 3, "", 0 becomes 3, 5.
    for (const vyn::data::StringItem &w : lista)
        if (const QString m = w.text.trimmed(); !m.isEmpty() && m.toInt() > 0 && !magazyny.contains(m))
            magazyny << m;
    return magazyny;
}

}   // namespace

// Whatever can end the run early, such as the right, the component warehouses or the form, is
// settled before the transaction starts. Inside it the form runs once per warehouse, then once for
// the receipt, and the procedure takes the collected keys last.
int LogZprPz::DokumentRozchodu(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    if (id < 1)
        return 0;
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    const QString produkt = produktPozycji(Tabela(), id);
    // The flag belongs to the product's group, so two lookups are nested: product to group, group
    // to flag.
    const QString pelna =
        pole(IDX("MI_GPR"), QStringLiteral("PELNA_PRODUKCJA"), pole(IDX("MI_PRD"), QStringLiteral("FK_GPR"), produkt));
    // An explicit "0" alone switches full production off; an empty flag, from a missing product or
    // group, counts as full.
    const bool pelnaProdukcja = pelna != u"0";
    QString kontrahent = QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    // Without full production the recipient comes from a procedure that is given the item's key;
    // otherwise it is the system's unspecified contractor.
    if (!pelnaProdukcja) {
        TAppMapa we{{QStringLiteral("PI_ZPR_ID"), QString::number(id)}};
        kontrahent = QString::number(AppLog::SPExecute(IDX("SPI_P_KNT_Z_ZPR"), &we));
    }
    const QStringList magazyny = magazynySkladnikow(id);
    if (magazyny.isEmpty())
        return 0;
    const TEditFormOpener forma = AppIF ? AppIF->Edits.Val(IDX("MI_DEW")) : TEditFormOpener();
    if (!forma)
        return 0;
    // Declared outside the lambda because the final return tells a cancelled form from a refused
    // procedure by these two values.
    int ostatni = 0;
    int wynik = 0;
    vyn::views::WTransakcji(*this, [&](TvynDbTech *dbt, bool &zatwierdz) {
        // Starting with "0" lets each key be added with a comma in front: documents 17 and 18 give
        // "0,17,18".
        QString lista = QStringLiteral("0");
        TAppMapa wartosci{{QStringLiteral("FK_DKM"),
                           QString::number(LogCommon::DokumentSystemowy(pelnaProdukcja ? QStringLiteral("RW")
                                                                                       : QStringLiteral("WZ")))},
                          {QStringLiteral("FK_KNT"), kontrahent},
                          {QStringLiteral("SERIA"), AppLog::Konfiguracja(QStringLiteral("SERIA_PRODUKCJA_RW"))}};
        for (const QString &magazyn : magazyny) {
            // The same values serve each warehouse's form and this entry alone is replaced, while
            // the parameters are new each time.
            wartosci[QStringLiteral("FK_MGZ")] = magazyn;
            TAppMapa params;
            ostatni = forma(IDX("MI_DEW"), false, QStringLiteral("0"), &params, &wartosci, owner);
            // Leaves with `ostatni` below 1, so the method answers 0 even if earlier forms had
            // made documents.
            if (ostatni < 1)
                return 0;
            lista += u',' + QString::number(ostatni);
        }
        // Stays 0 when there is no receipt, and the procedure is then given "0" as the second
        // document.
        int przychod = 0;
        if (pelnaProdukcja) {
            TAppMapa przyjecie{
                {QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("PW")))},
                {QStringLiteral("FK_MGZ"), pole(IDX("MI_PRD"), QStringLiteral("FK_MGZ"), produkt)},
                {QStringLiteral("SERIA"), AppLog::Konfiguracja(QStringLiteral("SERIA_PRODUKCJA_PW"))}};
            TAppMapa params;
            przychod = forma(IDX("MI_DEW"), false, QStringLiteral("0"), &params, &przyjecie, owner);
            // `ostatni` already holds a valid issue key here, so it is `wynik`, still 0, that
            // makes the method answer 0.
            if (przychod < 1)
                return 0;
        }
        TAppMapa we{{QStringLiteral("PI_DEW_ID_LIST"), lista},
                    {QStringLiteral("PI_DEW2_ID"), QString::number(przychod)},
                    {QStringLiteral("PI_ZPRPZ_ID"), QString::number(id)}};
        TAppMapa wy;
        // Given `dbt`, the procedure runs in the same transaction as the documents made above.
        wynik = AppLog::SPExecute(IDX("SPI_P_ZPRPZ_3TO4"), &we, &wy, dbt);
        // The commit depends on the procedure: a result of 0 or less leaves the transaction
        // unconfirmed, documents included.
        zatwierdz = wynik > 0;
        return wynik;
    });
    // The key of the last issue only once the run is committed; else the procedure's refusal, or 0
    // after a cancelled form.
    return wynik > 0 ? ostatni : (ostatni < 1 ? 0 : wynik);
}
