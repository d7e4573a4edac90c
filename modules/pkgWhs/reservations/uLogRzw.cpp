// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRzw.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbEngine.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

#include <QStringList>

// File-local names carry the class's prefix: the unity build compiles neighbours in one unit.
namespace {

// Checks and prepares reservation commands, then hands them to a stored procedure, to plain table
// statements or to a window. The constructor binds the handlers to slots together with the command
// right they need, and callers pass their values in a parameter map. Reserving from a batch and
// releasing the reservation without a batch meet in one helper that fills in the line's keys,
// while releasing a whole line and deleting a row go straight to the table. Keys and amounts
// travel as text and are converted just for tests and arithmetic.
const QString kRzwZero = QStringLiteral("0");
const QString kRzwPrt = QStringLiteral("FK_RZW_PRT");
const QString kRzwDpz = QStringLiteral("FK_RZW_DPZ");
const QString kRzwRbf = QStringLiteral("FK_RZW_RBF");
const QString kRzwIlosc = QStringLiteral("RZW_ILOSC");

// Surrounding blanks are cut first, so " 12 " reads as 12; text that is no whole number, empty
// text included, gives domyslna.
int rzwCalkowita(const QString &tekst, int domyslna)
{
    return vyn::rtl::StrToIntDef(tekst.trimmed(), domyslna);
}

double rzwLiczba(const QString &tekst)
{
    return AppLog::vynStrToDouble(tekst, 0);
}

// An empty key and "0" both mean that there is no document line, which lets callers pass a missing
// parameter unchecked.
bool rzwLiniaDokumentu(const QString &dpz)
{
    return rzwCalkowita(dpz, 0) >= 1;
}

// The column of the first row of the identifier's table matching the equalities; `domyslna` when
// there is none or it is empty.
QString rzwWartoscGdzie(int identyfikator, const QString &kolumna, const TvynRecord &rownosci, const QString &domyslna)
{
    TvynTable *t = vyn::views::Tabela(identyfikator);
    QString wartosc;
    // A missing table, a failed select, no matching row and an empty value all end in domyslna, so
    // a caller cannot tell them apart.
    if (!t || t->SelectFieldWhere(wartosc, kolumna, t->MakeWhere(&rownosci, QString())) < 0 || wartosc.isEmpty())
        return domyslna;
    return wartosc;
}

}   // namespace

LogRzw::LogRzw() : TLog(IDX("MI_RZW"))
{
    UstawPrawa(QStringLiteral("UPR_MGZ_WDN"));
    // Other windows reach these handlers by slot constant through TLog::OperacjaObiektu, as the
    // order-line list does with kZwolnijCalaRezerwacje, so a handler has to stay bound to its own
    // constant. Showing the list is the one operation bound as read-only.
    UstawOperacje(sloty::rzw::kZarezerwujZPartii, &LogRzw::ZarezerwujZPartii, Polecenie::Edytuj);
    UstawOperacje(sloty::rzw::kZwolnijRezerwacjeOgolna, &LogRzw::ZwolnijRezerwacjeOgolna, Polecenie::Edytuj);
    UstawOperacje(sloty::rzw::kPokazListeRezerwacji, &LogRzw::PokazListeRezerwacji, TylkoOdczyt);
    UstawOperacje(sloty::rzw::kZwolnijCalaRezerwacje, &LogRzw::ZwolnijCalaRezerwacje, Polecenie::Edytuj);
    UstawOperacje(sloty::rzw::kRezerwujPracownikom, &LogRzw::RezerwujPracownikom, Polecenie::Edytuj);
}

QString LogRzw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RZW_ID"));
}

QString LogRzw::znacznikNull() const
{
    // The engine's own marker comes first; the literal stands in when there is no table or engine
    // to ask.
    const TvynDbEngine *e = Tabela() ? Tabela()->getDbE() : nullptr;
    return e ? e->NullValue : QStringLiteral("_@NULL");
}

int LogRzw::rezerwacje(const QString &dpz, const QString &rbf, TAppMapa wejscie) const
{
    const bool dokument = rzwLiniaDokumentu(dpz);
    // One of the two keys is sent and the other is the null marker. With dpz "15" and rbf "7" the
    // procedure gets 15 and the marker; with dpz "0" it gets the marker and 7. The map is a copy,
    // so adding the keys leaves the caller's map alone.
    wejscie[QStringLiteral("PI_DPZ_ID_REZERWUJACY")] = dokument ? dpz : znacznikNull();
    wejscie[QStringLiteral("PI_RBF_ID_REZERWUJACY")] = dokument ? znacznikNull() : rbf;
    TAppMapa wyniki;
    return AppLog::SPExecute(IDX("SPI_P_RZW_REZERWACJE"), &wejscie, &wyniki);
}

int LogRzw::ZarezerwujZPartii(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const QString partia = AppLog::vynValue(params, kRzwPrt);
    const QString dpz = AppLog::vynValue(params, kRzwDpz);
    const QString rbf = AppLog::vynValue(params, kRzwRbf);
    const QString ilosc = AppLog::vynValue(params, kRzwIlosc);
    // A batch that is not found counts as 0 received, so any positive amount for it is refused
    // below.
    const QString przyjeta =
        rzwWartoscGdzie(IDX("MI_PRT"), QStringLiteral("PRT_ILOSC"), {{QStringLiteral("ID"), partia}}, kRzwZero);
    if (rzwLiczba(ilosc) > rzwLiczba(przyjeta)) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Z wybranej partii nie można zarezerwować większej ilości niż ilość przyjęta "
                                      "daną partią."),
                       vynKmn::kmnBlad);
        return -1;
    }
    QString zmiana = ilosc;
    // The procedure is given a change, not a total. Without DODAJ_ILOSC the amount is the wanted
    // total, so what the line already holds from this batch is subtracted: 10 wanted with 4
    // reserved sends 6, and 3 wanted sends -1. With DODAJ_ILOSC the amount is already a change and
    // goes through as it is.
    if (AppLog::vynValue(params, QStringLiteral("DODAJ_ILOSC")).isEmpty()) {
        TvynRecord linia{{kRzwPrt, partia}};
        linia.emplace(rzwLiniaDokumentu(dpz) ? kRzwDpz : kRzwRbf, rzwLiniaDokumentu(dpz) ? dpz : rbf);
        const QString istniejaca = rzwWartoscGdzie(Identyfikator(), kRzwIlosc, linia, kRzwZero);
        zmiana = vyn::rtl::FloatToStr(rzwLiczba(ilosc) - rzwLiczba(istniejaca));
    }
    const int zablokowana = rzwCalkowita(AppLog::vynValue(params, QStringLiteral("REZERWUJ_ILOSC_ZABLOKOWANA")), 0);
    return rezerwacje(dpz, rbf,
                      {{QStringLiteral("PI_PRT_ID"), partia},
                       {QStringLiteral("PI_TRYB"), kRzwZero},
                       {QStringLiteral("PI_ILOSC"), zmiana},
                       {QStringLiteral("PI_PRT_ROWNIEZ_ZABLOKOWANE"), QString::number(zablokowana)}});
}

int LogRzw::ZwolnijRezerwacjeOgolna(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    return rezerwacje(AppLog::vynValue(params, QStringLiteral("DPZ_ID"), kRzwZero),
                      AppLog::vynValue(params, QStringLiteral("RBF_ID"), kRzwZero),
                      {{QStringLiteral("PI_PRT_ID"), znacznikNull()},
                       {QStringLiteral("PI_TRYB"), QStringLiteral("-1")},
                       {QStringLiteral("PI_ILOSC"), kRzwZero}});
}

int LogRzw::PokazListeRezerwacji(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    TAppMapa wlasne;
    TAppMapa *mapa = params ? params : &wlasne;
    // try_emplace keeps values the caller has set and adds these two where they are absent,
    // writing into the caller's own map when there is one.
    mapa->try_emplace(QStringLiteral("_@LISTA_ZATWIERDZ"), AppLog::kJeden);
    mapa->try_emplace(QStringLiteral("_@TRANSACTION"), AppLog::kJeden);
    const int n = Identyfikator();
    return AppIF ? AppIF->fmLista(n, false, n, n, mapa, owner) : -1;
}

int LogRzw::ZwolnijCalaRezerwacje(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // Declining returns 0, not a negative number, so a caller testing for >= 0 carries on as after
    // a release.
    if (AppIF
        && AppIF->Kom(QStringLiteral("Czy na pewno chcesz usunąć wszystkie rezerwacje?"), vynKmn::kmnZapytanie)
            == vynKmn::odpNie)
        return 0;
    TvynTable *t = Tabela();
    if (!t)
        return -1;
    const QString dpz = AppLog::vynValue(params, QStringLiteral("DPZ_ID"), kRzwZero);
    const QString rbf = AppLog::vynValue(params, QStringLiteral("RBF_ID"), kRzwZero);
    // A buffer line's rows stay in the table with a quantity of 0, the same treatment Usun gives a
    // single row of that kind; a document line's rows are removed.
    if (rzwCalkowita(rbf, 0) >= 1) {
        const TvynRecord linia{{kRzwRbf, rbf}};
        TvynRecord zero{{kRzwIlosc, kRzwZero}};
        QString kolumna;
        return t->UpdateWhere(&zero, kolumna, t->MakeWhere(&linia, QString()), true);
    }
    const TvynRecord linia{{kRzwDpz, dpz}};
    return t->DeleteWhere(t->MakeWhere(&linia, QString()));
}

int LogRzw::Usun(const QString &pk, TAppMapa *)
{
    // A result of 0 or less from the rights check goes back unchanged, before the table is
    // touched.
    if (const int uprawnienie = Prawo(Polecenie::Usun, pk); uprawnienie <= 0)
        return uprawnienie;
    TvynTable *t = Tabela();
    if (!t)
        return -1;
    // A failed read or an empty key becomes -1 and leads to plain deletion. A row with FK_RZW_RBF
    // 12 is kept and its quantity set to 0.
    QString bufor;
    if (t->SelectFieldPk(bufor, kRzwRbf, pk) < 0 || bufor.isEmpty())
        bufor = QStringLiteral("-1");
    if (rzwCalkowita(bufor, -1) <= 0)
        return AppLog::Usun(t, pk);
    TvynRecord zero{{kRzwIlosc, kRzwZero}};
    QString kolumna;
    return t->UpdatePk(&zero, kolumna, pk, true, true);
}

int LogRzw::RezerwujPracownikom(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    QString zlecenia = AppLog::vynValue(params, QStringLiteral("ID_ZPR_LST"));
    if (zlecenia.isEmpty() && AppIF) {
        TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ZLECENIA · ")},
                       {QStringLiteral("_@MULTISELECT"), AppLog::kJeden},
                       {QStringLiteral("WYBOR_WYDANIE"), AppLog::kJeden}};
        constexpr int zpr = IDX("MI_ZPR");
        // Every positive result is a selection: an order whose key is 1 counts too.
        if (AppIF->fmLista(zpr, true, zpr, zpr, &wybor, owner) > 0)
            zlecenia = AppLog::vynValue(&wybor, QStringLiteral("_@PK_LIST"));
    }
    // Reached with an empty list when the choice was cancelled or no window could be opened; this
    // gives -1, while chosen orders without items give 0 further down.
    if (zlecenia.isEmpty())
        return -1;
    TvynTable *pozycje = vyn::views::Tabela(IDX("MI_ZPRPZ"));
    if (!pozycje)
        return 0;
    TvynConditions wZleceniach;
    wZleceniach.emplace(QStringLiteral("FK_ZPR"),
                        TvynDbWhereConditions(vynSqlGlobal::woIn, zlecenia, QString(), false, false));
    TvynRecordSet wiersze;
    if (pozycje->SelectRecordSet(&wiersze, pozycje->MakeWhere(&wZleceniach, QString()), QStringLiteral("ID"), true) < 0)
        return 0;
    QStringList klucze;
    for (const TvynRecord &w : wiersze)
        if (const auto it = w.find(QStringLiteral("ID")); it != w.end())
            klucze << it->second;
    if (klucze.isEmpty())
        return 0;
    TAppMapa wartosci;
    // The item keys travel as one comma-separated text, so items 4 and 7 arrive as "4,7".
    TAppMapa dialog{{QStringLiteral("ID_ZPRPZ_LST"), klucze.join(u',')},
                    {QStringLiteral("MGZ_ID"), AppLog::vynValue(params, QStringLiteral("MGZ_ID"))},
                    {QStringLiteral("PRC_ID"), AppLog::vynValue(params, QStringLiteral("PRC_ID"))},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · POBRANIE SUROWCÓW · ")},
                    {QStringLiteral("_@ALLOW_MAXIMIZE"), AppLog::kJeden}};
    return AppIF ? AppIF->Dialog(IDX("DI_RZWPRC"), &wartosci, &dialog, owner) : 0;
}
