// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrt.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uOrdSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

#include <QDate>

namespace {

// Adds, edits, splits and quality-marks batches on top of TLog. Records are read through the
// tables registered in AppIF, and the small helpers turn a missing table, row or value into a
// default, so the methods can compare plain texts and numbers. Adding fills gaps in the value map
// and then saves it; splitting checks the product and its control, asks for a quantity and leaves
// the change to a stored procedure. Refusals go through Blad with the negative codes whose texts
// ListaBledow holds. The named function registered by the constructor points back to this object
// and is withdrawn by the destructor.
const QString kFunkcja = QStringLiteral("Prt_Oznacz_Jako");
const QString kIlosc = QStringLiteral("PRT_ILOSC");
const QString kJakosc = QStringLiteral("KONTROLA_JAKOSCI");
const QString kTermin = QStringLiteral("TERMIN_WAZNOSCI");
const QString kZrodlo = QStringLiteral("FK_PRT_ZRODLO");

TvynTable *tabela(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

// The record by key; empty when it cannot be read.
TvynRecord rekord(int identyfikator, const QString &klucz)
{
    TvynRecord r;
    // A negative result clears whatever the read left in r. With no table r is still empty, so
    // callers see both failures as the same empty record.
    if (TvynTable *t = tabela(identyfikator); t && t->SelectRecordPk(&r, klucz, true) < 0)
        r.clear();
    return r;
}

// A missing column and an empty value both give the default. An unread product therefore answers
// "0" for PARTIE_MAGAZYNOWE and is treated as one without batches.
QString pole(const TvynRecord &r, const QString &kolumna, const QString &domyslna = QStringLiteral("0"))
{
    const auto it = r.find(kolumna);
    return it == r.end() || it->second.isEmpty() ? domyslna : it->second;
}

int liczba(const TvynRecord &r, const QString &kolumna)
{
    // Text that is not a whole number counts as 0, the same as a missing column.
    return vyn::rtl::StrToIntDef(pole(r, kolumna), 0);
}

int informacja(const QString &tekst)
{
    return AppIF ? AppIF->Kom(tekst, vynKmn::kmnInformacja) : 0;
}

}   // namespace

LogPrt::LogPrt() : TLog(IDX("MI_PRT"))
{
    UstawPrawa(QStringLiteral("UPR_MGZ_DST"));
    UstawOperacje(sloty::prt::kRozdzielPartie, &LogPrt::RozdzielPartie, Polecenie::Edytuj);
    UstawOperacje(sloty::prt::kZmianaLokalizacjiKolektor, &LogPrt::ZmianaLokalizacjiKolektor, Polecenie::Edytuj);
    // The lambda holds this object's pointer, so the entry must not outlive the object. m_funkcja
    // keeps whether Ins accepted it.
    if (IF)
        m_funkcja = IF->Funkcje.Ins(kFunkcja, [this](TvynParametry *p) { return Prt_Oznacz_Jako(p); });
}

LogPrt::~LogPrt()
{
    // When Ins did not accept the name, an entry found under it is not this object's, so it is
    // left alone.
    if (IF && m_funkcja)
        IF->Funkcje.Del(kFunkcja);
}

QString LogPrt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PRT_ID"));
}

QString LogPrt::ListaBledow(int kod, const QString &)
{
    // A new error code needs a case here besides its constant in the header, since any other code
    // gets an empty text.
    switch (kod) {
    case iBEZ_PARTII: return QStringLiteral("Wybrany asortyment nie obsługuje partii.");
    case iBEZ_KONTROLI: return QStringLiteral("Nie rozpoczęto kontroli jakości.");
    case iKONTROLA_ZAKONCZONA: return QStringLiteral("Operacja możliwa tylko dla rozpoczętej kontroli.");
    case iPARTIA_Z_KONTROLA: return QStringLiteral("Funkcja niedostępna dla partii z kontrolą jakości.");
    default: return QString();
    }
}

int LogPrt::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *)
{
    // A right of 0 or less ends the add before any default is worked out, and that value is handed
    // back as the result.
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa lokalne;
    // The proposals are written into the caller's map when there is one, so the caller can see
    // them afterwards; the local map spares the code below a null check.
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    const QString linia = AppLog::vynValue(w, QStringLiteral("FK_PRT_PBF"), QStringLiteral("0"));
    if (linia != QLatin1String("0") && Tabela()) {
        const TvynRecord naLinii{{QStringLiteral("FK_PRT_PBF"), linia}};
        QString suma;
        // COALESCE makes the sum 0 for the first batch of a line. A line of 100 with batches of 30
        // and 20 gives 50 here and a proposal of 50 below.
        Tabela()->SelectFieldWhere(suma, QStringLiteral("COALESCE( SUM( PRT_ILOSC ), 0 ) AS ILOSC"),
                                   Tabela()->MakeWhere(&naLinii, QString()));
        const QString ilosc = pole(rekord(IDX("MI_PBF"), linia), QStringLiteral("ILOSC"));
        const double brak = AppLog::vynStrToDouble(ilosc, 0) - AppLog::vynStrToDouble(suma, 0);
        // A line already covered gets no proposal, and try_emplace leaves a quantity the caller
        // has set.
        if (brak > 0)
            w->try_emplace(kIlosc, vyn::rtl::FloatToStr(brak));
    }
    const TvynRecord produkt =
        rekord(IDX("MI_PRD"), AppLog::vynValue(w, QStringLiteral("RD_FK_PRT_PRD"), QStringLiteral("0")));
    // The flag is proposed for every product, as "0" when the product cannot be read; the date
    // below needs an explicit "1".
    w->try_emplace(kJakosc, pole(produkt, kJakosc));
    if (pole(produkt, kTermin) == QLatin1String("1"))
        w->try_emplace(kTermin, vyn::rtl::DateToStr(QDate::currentDate()));
    QString kolumna;
    // False with key "0" stands for a new record, whereas the cell edit in TfmPrtZalLst passes
    // true and the row's key.
    return Zapisz(false, QStringLiteral("0"), kolumna, w, true, true);
}

bool LogPrt::Rozdzielona(int id) const
{
    TvynTable *t = Tabela();
    if (!t)
        return false;
    QString zrodlo;
    t->SelectFieldPk(zrodlo, kZrodlo, QString::number(id));
    // An undivided batch names itself as its source. Batch 7 with source 5 is a part and needs no
    // count; batch 7 with source 7 may still be the source of others, which the count below finds.
    if (vyn::rtl::StrToIntDef(zrodlo, 0) != id)
        return true;
    TvynConditions czesci;
    czesci.emplace(kZrodlo, TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(id), QString(), false, false));
    // The batch's own row also carries its key as the source, so without this condition each
    // undivided batch would count itself.
    czesci.emplace(QStringLiteral("ID"),
                   TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QString::number(id), QString(), false, false));
    return t->RecordCount(t->MakeWhere(&czesci, QString())) > 0;
}

int LogPrt::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Edytuj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    const TvynRecord partia = rekord(Identyfikator(), QString::number(id));
    const TvynRecord produkt = rekord(IDX("MI_PRD"), pole(partia, QStringLiteral("RD_FK_PRT_PRD")));
    if (pole(produkt, QStringLiteral("PARTIE_MAGAZYNOWE")) == QLatin1String("0"))
        return Blad(iBEZ_PARTII, QString(), vynKmn::kmnInformacja);
    // Any answer other than yes ends the edit with 0, before the form is opened.
    if (Rozdzielona(id) && AppIF
        && AppIF->Kom(QStringLiteral("Wybrana partia jest rozdzielona. Zmiany będą miały wpływ na wszystkie części "
                                     "partii w systemie. Czy kontunuować?"),
                      vynKmn::kmnZapytanie)
            != vynKmn::odpTak)
        return 0;
    const int n = Identyfikator();
    // The result is -1 when no edit form is registered for this identifier; Exs is asked before
    // Val fetches the function that opens the form.
    if (!AppIF || !AppIF->Edits.Exs(n))
        return -1;
    return AppIF->Edits.Val(n)(n, true, QString::number(id), params, wartosci, owner);
}

int LogPrt::wprowadzIlosc(int id, QString &ilosc) const
{
    // The dialog comes back after each refused quantity. The loop ends when its result is below 1
    // or the quantity is accepted, and ilosc has a meaning for the caller only in the second case.
    for (;;) {
        TAppMapa wartosci;
        TAppMapa parametry;
        const int wynik = AppIF ? AppIF->Dialog(IDX("DI_PRT_ILOSC"), &wartosci, &parametry, nullptr) : 0;
        if (wynik < 1)
            return wynik;
        // The available quantity is fetched again on each pass, after the dialog closes, so the
        // check uses the figure of that moment and not one read before the user began typing.
        TAppMapa we{{QStringLiteral("PI_PRT_ID"), QString::number(id)}};
        TAppMapa wy;
        AppLog::SPExecute(IDX("SPI_P_PRT_POZOSTALO"), &we, &wy);
        const double dostepna =
            AppLog::vynStrToDouble(AppLog::vynValue(&wy, QStringLiteral("PO_POZOSTALO"), QStringLiteral("0")), 0);
        ilosc = AppLog::vynValue(&wartosci, QStringLiteral("ILOSC"), QStringLiteral("0"));
        const double wpisana = AppLog::vynStrToDouble(ilosc, 0);
        // The quantity must lie strictly between 0 and what is available, so that something stays
        // on the source batch. With 10 available, 4 is accepted, while 0, 10 and 12 bring the
        // dialog back.
        if (wpisana <= 0)
            informacja(QStringLiteral("Proszę wprowadzić dodatnią ilość."));
        else if (wpisana < dostepna)
            return wynik;
        else
            informacja(QStringLiteral("Wprowadzona ilość powinna być mniejsza od ilości dyspozycyjnej."));
    }
}

int LogPrt::RozdzielPartie(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    const TvynRecord partia = rekord(Identyfikator(), QString::number(id));
    const TvynRecord produkt = rekord(IDX("MI_PRD"), pole(partia, QStringLiteral("RD_FK_PRT_PRD")));
    const int wydziel = vyn::rtl::StrToIntDef(AppLog::vynValue(params, QStringLiteral("KJK_WYDZIEL")), 0);
    // Both conditions are needed for the refusal: a product without batches is turned back when
    // KJK_WYDZIEL is not 0, and otherwise goes on to the checks below.
    if (pole(produkt, QStringLiteral("PARTIE_MAGAZYNOWE")) == QLatin1String("0") && wydziel != 0)
        return Blad(iBEZ_PARTII, QString(), vynKmn::kmnInformacja);
    const int status = vyn::rtl::StrToIntDef(AppLog::vynValue(params, QStringLiteral("SPR_ID")), 0);
    const int kontrola = vyn::rtl::StrToIntDef(AppLog::vynValue(params, QStringLiteral("KJK_ID")), 0);
    // Without a control key from the caller, a batch flagged for quality control or already tied
    // to a control cannot be split. A KJK_ID of 1 or more lifts this check.
    if (kontrola < 1
        && (pole(partia, kJakosc) == QLatin1String("1") || liczba(partia, QStringLiteral("FK_PRT_KJK")) > 0))
        return Blad(iPARTIA_Z_KONTROLA, QString(), vynKmn::kmnInformacja);
    QString ilosc;
    const int wynik = wprowadzIlosc(id, ilosc);
    if (wynik < 1)
        return wynik;
    // The quantity goes on as the text the user entered; the status and control keys are 0 when
    // the caller gave none.
    TAppMapa we{{QStringLiteral("PI_PRT_ID"), QString::number(id)},
                {QStringLiteral("PI_ILOSC"), ilosc},
                {QStringLiteral("PI_SPR_ID"), QString::number(status)},
                {QStringLiteral("PI_KJK_ID"), QString::number(kontrola)}};
    TAppMapa wy;
    AppLog::SPExecute(IDX("SPI_P_PRT_ROZDZIEL"), &we, &wy);
    // An output without a key gives 0, so a positive result is the key of the new batch.
    return vyn::rtl::StrToIntDef(AppLog::vynValue(&wy, QStringLiteral("PO_PRT_ID"), QStringLiteral("0")), 0);
}

int LogPrt::ZmianaLokalizacjiKolektor(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    const QString magazyn = AppData ? AppData->Magazyn()[QStringLiteral("ID")] : QString();
    TAppMapa import{{QStringLiteral("TYP_OPERACJI"), QStringLiteral("MM")},
                    {QStringLiteral("FK_MGZ"), magazyn},
                    {QStringLiteral("_@IMPORT_TRYB_CICHY"), QStringLiteral("1")}};
    TAppMapa wynikImportu;
    // The import has to come before the procedure, which works on the rows it brings in. Both get
    // the same warehouse key.
    TLog::OperacjaObiektu(IDX("MI_ZEW"), sloty::zew::kImportujZKolektora, &import, owner, id, &wynikImportu);
    TAppMapa we{{QStringLiteral("PI_ID_MGZ"), magazyn}};
    return AppLog::SPExecute(IDX("SPI_P_PRT_ZMIANA_LOK_KOLEKTOR"), &we);
}

QVariant LogPrt::Prt_Oznacz_Jako(TvynParametry *parametry)
{
    const int prt = parametry ? parametry->Val(QStringLiteral("PRT_ID")).toInt() : 0;
    const int kjk = parametry ? parametry->Val(QStringLiteral("KJK_ID")).toInt() : 0;
    // Without a batch key there is nothing to mark, and 0 is returned before any message is shown.
    if (prt < 1)
        return 0;
    if (kjk < 1)
        return Blad(iBEZ_KONTROLI, QString(), vynKmn::kmnInformacja);
    const TvynRecord kontrola = rekord(IDX("MI_KJK"), QString::number(kjk));
    if (kontrola.empty())
        return prt;
    // Status "0" is the one in which the control still accepts a mark; any other value is refused.
    if (pole(kontrola, QStringLiteral("KJK_STATUS")) != QLatin1String("0"))
        return Blad(iKONTROLA_ZAKONCZONA, QString(), vynKmn::kmnInformacja);
    TAppMapa lista{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ STATUS KONTROLI PARTII · ")},
                   {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")}};
    constexpr int spr = IDX("MI_SPR");
    const int status = AppIF ? AppIF->fmLista(spr, true, spr, spr, &lista, nullptr) : 0;
    // Closing the list without a choice writes nothing, yet the batch key is still returned, so
    // the result does not tell whether a status was set.
    if (status > 0 && Tabela()) {
        // Status, control and block go in one update, so the batch does not get a status without
        // being blocked.
        TvynRecord zmiana{{QStringLiteral("FK_PRT_SPR"), QString::number(status)},
                          {QStringLiteral("FK_PRT_KJK"), QString::number(kjk)},
                          {QStringLiteral("PRT_BLOKADA"), QStringLiteral("1")}};
        QString kolumna;
        Tabela()->UpdatePk(&zmiana, kolumna, QString::number(prt), true, true);
    }
    return prt;
}
