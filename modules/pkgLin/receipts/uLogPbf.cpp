// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPbf.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLinPomoc.h"
#include "uLogCommon.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <cmath>

using lin::bladWyszukania;
using lin::edycjaLinii;
using lin::informacja;
using lin::rekord;
using lin::tabela;
using lin::wartosc;
using lin::warunekKodu;
using lin::widok;
using lin::wTransakcji;

namespace {

// ListaBledow looks here first; a code without an entry falls through to bladWyszukania, so a code
// added to the class needs its text in one of the two places.
const vyn::views::TKomunikat kBledy[] = {
    {-201, "Ilość zwracana nie może być większa niż ilość pozostała do zwrotu."},
    {-203, "Ilość przyjmowanego asortymentu musi być większa od zera."},
    {-206, "W bazie znajduje się więcej niż jedna karta asortymentu o podanych kryteriach."},
};

// The records that ZmienDbTech hands over to another TvynDbTech. MI_PBF stands twice because its
// table and its view are separate objects and both must follow.
constexpr vyn::views::TPrzeniesienie kRekordy[] = {
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_PBF")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_PBF")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_PRT")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_PRD")},
};

// Decimal places of the quantity columns: batch quantities and line totals compare at this scale.
constexpr int kSkalaIlosci = 4;

// Decodes UTF-8, so Polish letters in a plain literal survive; QLatin1String would read each of
// their bytes as a character of its own and is used here for ASCII text.
QString tekst(const char *t)
{
    return QString::fromUtf8(t);
}

// The quantity at the columns' scale; nullopt-free: a text that is no number reads as 0.
long long wSkali(const QString &ilosc)
{
    // Rounding to whole ten-thousandths lets quantities be compared with == in spite of
    // floating-point noise: 2.5 becomes 25000, and a sum of 0.30000000000000004 becomes 3000, the
    // same as 0.3.
    return std::llround(AppLog::vynStrToDouble(ilosc, 0) * std::pow(10.0, kSkalaIlosci));
}

// The where text of the batches of the line (an integer key) with the further condition.
QString warunekPartii(int linia, const char *dalej = "")
{
    return QStringLiteral(" WHERE FK_PRT_PBF = %1").arg(linia) + QLatin1String(dalej);
}

// Whether the product keeps batches or expiry dates.
bool zPartiami(const QString &produkt)
{
    TvynView *prd = tabela("MI_PRD");
    QString znacznik;
    // Adding the two columns answers for both in one query: 0 + 0 means neither is kept, while 1 +
    // 0 or 1 + 1 gives a text other than "0". A missing table or a failed read counts as a product
    // without batches.
    if (!prd || prd->SelectFieldPk(znacznik, QStringLiteral("PARTIE_MAGAZYNOWE + TERMIN_WAZNOSCI"), produkt) < 0)
        return false;
    return !znacznik.isEmpty() && znacznik != QLatin1String("0");
}

// The product's code and name, which the line keeps (the table requires the code; the database
// numbers the line).
void zKartaProduktu(TAppMapa &linia, const TvynRecord &produkt)
{
    // The source may be a row of MI_PRD or of the stock view MI_SMGPR, since both callers pass
    // their own; either must carry the columns KOD and NAZWA.
    linia[QStringLiteral("PRD_KOD")] = wartosc(&produkt, "KOD");
    linia[QStringLiteral("PRD_NAZWA")] = wartosc(&produkt, "NAZWA");
}

}   // namespace

LogPbf::LogPbf() : TLogPozycjiDokumentu(IDX("MI_PBF"))
{
    // The buffer's operations are the receipt's work, whatever record their id names.
    const QString prawoBufora = QStringLiteral("UPR_MGZ_DST");
    // Each operation is registered under its Slot value, so reordering the enum changes which
    // operation a caller by position reaches. All five are tied to the same permission name.
    UstawOperacje(sDorzucZamowienie, &LogPbf::DorzucZamowienie, prawoBufora);
    UstawOperacje(sImportujProdukty, &LogPbf::ImportujProdukty, prawoBufora);
    UstawOperacje(sUsunZaimportowaneProdukty, &LogPbf::UsunZaimportowaneProdukty, prawoBufora);
    UstawOperacje(sDodajDoSpecyfikacji, &LogPbf::DodajDoSpecyfikacji, prawoBufora);
    UstawOperacje(sListaPartii, &LogPbf::ListaPartii, prawoBufora);
}

QString LogPbf::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PBF_ID"));
}

QString LogPbf::ListaBledow(int kod, const QString &)
{
    const QString opis = vyn::views::TekstBledu(kod, kBledy);
    return opis.isEmpty() ? bladWyszukania(kod) : opis;
}

int LogPbf::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    // A deletion brings no values worth checking, so it passes before the record is read.
    if (usuwanie)
        return 1;
    // The kind is taken from the stored record and not from the values being saved, so a form
    // can't turn an ordinary line into a correcting one. A new line has an empty record here and
    // therefore counts as kind 0.
    const TvynRecord linia = edycja ? rekord(Tabela(), pk) : TvynRecord();
    // The kind of a correcting line (1 a return, 2 price or discount, 3 VAT rate); 0 an ordinary
    // line. A correcting line of any kind may have any quantity: a purchase correction saves none.
    const int korekta = edycja ? wartosc(&linia, "KOREKTA", "0").toInt() : 0;
    // A missing ILOSC_JM reads as 0 and is refused just like a typed zero, so the caller must
    // supply the quantity with every ordinary line.
    if (korekta == 0 && AppLog::vynStrToDouble(wartosc(wartosci, "ILOSC_JM", "0"), 0) <= 0)
        return vyn::views::Odmowa(*this, QStringLiteral("ILOSC_JM"), iILOSC, pole);
    // The price check may put a question to the user, hence it comes after the quantity check: a
    // line already refused for its quantity raises no question. Its 0 is passed on with the field
    // it named in pole.
    if (const int cena = sprawdzCene(wartosci, pole); cena <= 0)
        return cena;
    // The limit comes from the view MI_PBFKOR and is compared with ILOSC, not ILOSC_JM. With 5
    // issued, returning 5 passes and returning 6 gives iZWROT_ZA_DUZY; if the view has no row, the
    // limit is 0.
    if (korekta == 1) {
        const TvynRecord zwrot = rekord(widok("MI_PBFKOR"), pk);
        if (AppLog::vynStrToDouble(wartosc(&zwrot, "ILOSC_WYDANA", "0"), 0)
            < AppLog::vynStrToDouble(wartosc(wartosci, "ILOSC", "0"), 0))
            return Blad(iZWROT_ZA_DUZY, QString(), vynKmn::kmnInformacja);
    }
    return 1;
}

int LogPbf::sprawdzCene(const TAppMapa *wartosci, QString &pole)
{
    // The default of -1 keeps a missing or unreadable price apart from a real zero, so only a
    // price that is present and equal to 0 goes on to the question.
    if (AppLog::vynStrToDouble(wartosc(wartosci, "CENA_ZAKUPU_JM", "-1"), -1) != 0.0)
        return 1;
    const QString dokument = wartosc(wartosci, "FK_DEW");
    const TvynRecord naglowek = rekord(widok("MI_DEW"), dokument);
    const QString grupa = wartosc(&naglowek, "DKM_GRUPA");
    // The question is asked only when the header holds exactly "0" in CENY_ZEROWE and the group is
    // 0 or 1. An empty flag, as from a header that wasn't found, lets the price through.
    if (wartosc(&naglowek, "CENY_ZEROWE") != QLatin1String("0")
        || (grupa != QLatin1String("0") && grupa != QLatin1String("1")))
        return 1;
    const QString pytanie =
        tekst("Wprowadzono zerową cenę zakupu! Czy pozwalać na zerowe ceny zakupu na tym dokumencie?");
    if (AppIF->Kom(pytanie, vynKmn::kmnZapytanie) == vynKmn::odpNie) {
        pole = QStringLiteral("CENA_ZAKUPU_JM");
        return 0;
    }
    // The answer is stored on the header rather than the line, so once it is saved, further zero
    // prices on the same document pass the test above without a question.
    TvynRecord zmiana{{QStringLiteral("CENY_ZEROWE"), QStringLiteral("1")}};
    QString kolumna;
    if (TvynTable *dew = tabela("MI_DEW"))
        dew->UpdatePk(&zmiana, kolumna, dokument, false, false);
    return 1;
}

int LogPbf::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    // The caller's map is both input and output: FK_PRD must already be in it, and the defaults
    // are written into the same map before it is saved.
    if (!wartosci)
        return -1;
    const TvynRecord produkt = rekord(tabela("MI_PRD"), wartosc(wartosci, "FK_PRD"));
    // The line starts in the product's base unit, so both unit fields get the same symbol.
    const QString jm = wartosc(&produkt, "RD_JM_SYMBOL");
    (*wartosci)[QStringLiteral("JM_KOD")] = jm;
    (*wartosci)[QStringLiteral("JM_BAZOWA_KOD")] = jm;
    (*wartosci)[QStringLiteral("FK_SVT")] = wartosc(&produkt, "FK_SVT_ZAKUP");
    (*wartosci)[QStringLiteral("NOWY")] = QStringLiteral("1");
    zKartaProduktu(*wartosci, produkt);
    if (wartosc(&produkt, "TERMIN_WAZNOSCI") == QLatin1String("1"))
        (*wartosci)[QStringLiteral("TERMIN_WAZNOSCI")] = vyn::rtl::DateToStr(AppData->Data.date());
    QString pole;
    // No quantity or price is filled in here; whatever the caller put into the map is saved as it
    // stands.
    return Zapisz(false, QStringLiteral("0"), pole, wartosci, false, false);
}

int LogPbf::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa puste;
    // A null params is replaced by a local map so that the code below can write freely. When the
    // caller gives a map, the list settings end up in it.
    TAppMapa &p = params ? *params : puste;
    const int tryb = wartosc(&p, "TRYB_WYSZUKIWANIA", "0").toInt();
    const TvynRecord naglowek = rekord(tabela("MI_DEW"), wartosc(wartosci, "FK_DEW"));
    const QString magazyn = wartosc(&naglowek, "FK_MGZ");
    // The search takes the document from wartosci, which is handed over as its last argument, and
    // the warehouse from params, where the header's value replaces any the caller set.
    if (tryb != 0) {
        p[QStringLiteral("FK_MGZ")] = magazyn;
        return DodajAsortymentDoSpecyfikacji(&p, owner, 0, wartosci);
    }
    const std::pair<const char *, const char *> stale[] = {
        {"_@NO_DETAILS", "1"},        {"_@CANCEL_BUTTON_CAPTION", "Zakończ"},
        {"_@CANCEL_BUTTON_IMG", "1"}, {"ZAKUP", "1"},
        {"BFLST_REFRESH", "1"},       {"WYDAJ", "0"},
        {"PRZYJECIE", "1"},
    };
    // The values go through tekst because one caption holds a Polish letter; the keys are plain
    // ASCII.
    for (const auto &[klucz, w] : stale)
        p[QLatin1String(klucz)] = tekst(w);
    const QString kontrahent = wartosc(&naglowek, "FK_KNT");
    // The supplier filter is set only for a real contractor. Filtering by the KNT_NIEOKRESLONY
    // placeholder would tie the list to a supplier that stands for none.
    if (kontrahent.toInt() != AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")))
        p[QStringLiteral("KNT_ID_DOSTAWCY_FILTER")] = kontrahent;
    if (wartosc(&naglowek, "FK_DKM").toInt() == LogCommon::DokumentSystemowy(QStringLiteral("PKA")))
        p[QStringLiteral("OPAKOWANIE")] = QStringLiteral("1");
    TAppMapa wlasne;
    TAppMapa &w = wartosci ? *wartosci : wlasne;
    int wynik = 0;
    // The list opens again after each edit form, whether it was confirmed or cancelled, so several
    // products can be added in a row. Leaving the list ends the loop with the result of the last
    // form, or 0 if no product was chosen.
    for (;;) {
        // Set on each pass because the list and the edit form share this map and the list must
        // open on the document's warehouse again.
        p[QStringLiteral("FK_MGZ")] = magazyn;
        const int produkt = AppIF->fmLista(IDX("MI_SMGPR"), true, IDX("MI_PRD"), IDX("MI_SMGPR"), &p, owner);
        if (produkt <= 0)
            return wynik;
        w[QStringLiteral("FK_PRD")] = QString::number(produkt);
        wynik = edycjaLinii(IDX("MI_PBF"), false, QStringLiteral("0"), &p, &w, owner);
    }
}

int LogPbf::DodajAsortymentDoSpecyfikacji(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    const QString kod = wartosc(params, "KOD_WYSZUKIWANY");
    if (kod.isEmpty())
        return Blad(iBRAK_KODU, QString(), vynKmn::kmnInformacja);
    const QString magazyn = wartosc(params, "FK_MGZ");
    if (magazyn.isEmpty())
        return Blad(iBRAK_MAGAZYNU, QString(), vynKmn::kmnInformacja);
    // Tested after the code and the warehouse, so an empty code is reported even in mode 0.
    const int tryb = wartosc(params, "TRYB_WYSZUKIWANIA", "0").toInt();
    if (tryb == 0)
        return 0;
    TvynView *stan = widok("MI_SMGPR");
    if (!stan)
        return Blad(iNIE_ZNALEZIONO, QString(), vynKmn::kmnInformacja);
    using vynSqlGlobal::woEqual;
    // Products marked as definable templates are kept out, and the stock row must belong to the
    // given warehouse; otherwise a product held in several warehouses could match more than once.
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON"),
                    TvynDbWhereConditions(woEqual, QStringLiteral("0"), QString(), false, false));
    warunki.emplace(QStringLiteral("FK_MGZ"), TvynDbWhereConditions(woEqual, magazyn, QString(), false, false));
    if (tryb == 2)
        warunki.emplace(QStringLiteral("KOD_U_DOSTAWCY"),
                        TvynDbWhereConditions(vynSqlGlobal::woLike, kod, QString(), false, true));
    // Mode 2 has its code condition inside the map already. The other modes append theirs to the
    // finished text, which is why this must run after MakeWhere.
    QString where = stan->MakeWhere(&warunki, QString());
    if (tryb != 2) {
        where += warunekKodu(stan, kod);
    }
    TvynRecordSet wiersze;
    stan->SelectRecordSet(&wiersze, where, QString(), true);
    if (wiersze.empty())
        return Blad(iNIE_ZNALEZIONO, QString(), vynKmn::kmnInformacja);
    // Only a single match may become a line; with two or more the code doesn't say which product
    // was meant, so nothing is inserted.
    if (wiersze.size() > 1)
        return Blad(iWIELE, QString(), vynKmn::kmnInformacja);
    const TvynRecord &w = wiersze.front();
    // A row that points to a base product is refused here.
    if (wartosc(&w, "PRODUKT_BAZOWY", "0").toInt() > 0)
        return Blad(iZ_CECHAMI, QString(), vynKmn::kmnInformacja);
    const QString produkt = wartosc(&w, "ID");
    // Despite its name, wynik is read here: it supplies the document the line belongs to. Quantity
    // and price are proposals from the stock row that the user can change in the form.
    TAppMapa linia{
        {QStringLiteral("FK_DEW"), wartosc(wynik, "FK_DEW")},
        {QStringLiteral("FK_PRD"), produkt},
        {QStringLiteral("JM_BAZOWA_KOD"), wartosc(&w, "RD_JM_KOD")},
        {QStringLiteral("JM_KOD"), wartosc(&w, "JM_SYMBOL")},
        {QStringLiteral("ILOSC"), wartosc(&w, "ZAMAWIAC_PO")},
        {QStringLiteral("ILOSC_JM"), wartosc(&w, "ZAMAWIAC_PO")},
        {QStringLiteral("CENA_ZAKUPU"), wartosc(&w, "BAZOWA_CENA_ZAKUPU")},
        {QStringLiteral("CENA_ZAKUPU_JM"), wartosc(&w, "BAZOWA_CENA_ZAKUPU")},
        {QStringLiteral("FK_SVT"), wartosc(&w, "FK_SVT")},
    };
    zKartaProduktu(linia, w);
    QString pole;
    // The line is saved before the form opens because the form is started in edit mode and needs
    // an existing key. This is also why a cancelled form has to be followed by a deletion.
    const int klucz = Zapisz(false, QStringLiteral("0"), pole, &linia, false, false);
    if (klucz <= 0)
        return klucz;
    TAppMapa wartosci{{QStringLiteral("FK_PRD"), produkt}};
    TAppMapa parametry;
    if (edycjaLinii(IDX("MI_PBF"), true, QString::number(klucz), &parametry, &wartosci, owner) < 1)
        AppLog::Usun(Tabela(), QString::number(klucz));
    return klucz;
}

int LogPbf::partiePoEdycji(int r, const QString &produkt, const QString &linia, TAppMapa *params, QWidget *owner)
{
    // The default of "-1" makes a missing group count as not 0, so a caller that leaves out
    // RD_DKM_GRUPA gets no batch entry. A cancelled form (r of 0 or less) passes straight through.
    if (r <= 0 || !zPartiami(produkt) || wartosc(params, "RD_DKM_GRUPA", "-1") != QLatin1String("0"))
        return r;
    TAppMapa partie{{QStringLiteral("PBF_ID"), linia},
                    {QStringLiteral("ILOSC_CALKOWITA"), wartosc(params, "__ILOSC_CALKOWITA")}};
    // The result of the batch list replaces r, so leaving that list makes the whole operation fail
    // even though the edit form was confirmed.
    return ListaPartii(&partie, owner, 0, nullptr);
}

int LogPbf::DodajDoSpecyfikacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    TAppMapa pusteParams;
    TAppMapa wyniki;
    TAppMapa &p = params ? *params : pusteParams;
    TAppMapa &w = wynik ? *wynik : wyniki;
    // The id is that of a product, not of a line as in Edytuj.
    int produkt = id;
    const TvynRecord karta = rekord(tabela("MI_PRD"), QString::number(id));
    // A product with FK_CGR isn't added itself: the user first picks one of the products listed
    // for it, and that choice replaces the id. Leaving the list returns before the transaction
    // starts, so none is open while the user chooses.
    if (!wartosc(&karta, "FK_CGR").isEmpty()) {
        const TvynRecord naglowek = rekord(tabela("MI_DEW"), wartosc(&w, "FK_DEW"));
        p[QStringLiteral("_@TOP_OFFSET")] = QStringLiteral("50");
        p[QStringLiteral("_@LEFT_OFFSET")] = QStringLiteral("50");
        p[QStringLiteral("ID_PRD_BAZOWY")] = QString::number(id);
        p[QStringLiteral("FK_MGZ")] = wartosc(&naglowek, "FK_MGZ");
        produkt = AppIF->fmLista(IDX("MI_PCCPR"), true, IDX("MI_PRD"), IDX("MI_PCCPR"), &p, owner);
    }
    if (produkt <= 0)
        return produkt;
    return wTransakcji(*this, [&] {
        w[QStringLiteral("FK_PRD")] = QString::number(produkt);
        const int r = edycjaLinii(IDX("MI_PBF"), false, QStringLiteral("0"), &p, &w, owner);
        // Built only after the form has closed, so that it sees what the form left in the maps.
        // The group comes from the values and the total from the parameters, while partiePoEdycji
        // expects both in one map.
        TAppMapa grupa{{QStringLiteral("RD_DKM_GRUPA"), wartosc(&w, "RD_DKM_GRUPA", "-1")},
                       {QStringLiteral("__ILOSC_CALKOWITA"), wartosc(&p, "__ILOSC_CALKOWITA")}};
        // For a new line the form's result serves as the line's key, and the batches are attached
        // to it.
        return partiePoEdycji(r, QString::number(produkt), QString::number(r), &grupa, owner);
    });
}

int LogPbf::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    TAppMapa puste;
    TAppMapa &p = params ? *params : puste;
    const QString klucz = QString::number(id);
    return wTransakcji(*this, [&] {
        const int r = edycjaLinii(IDX("MI_PBF"), true, klucz, &p, wartosci, owner);
        if (r <= 0)
            return r;
        // The product is read from the table after the form has saved, so the batch decision rests
        // on the stored line and not on what the caller passed in wartosci.
        QString produkt;
        Tabela()->SelectFieldPk(produkt, QStringLiteral("FK_PRD"), klucz);
        return partiePoEdycji(r, produkt, klucz, &p, owner);
    });
}

int LogPbf::Usun(const QString &pk, TAppMapa *)
{
    if (const int uprawnienie = Prawo(Polecenie::Usun, pk); uprawnienie <= 0)
        return uprawnienie;
    bool ok = false;
    const int linia = pk.toInt(&ok);
    return wTransakcji(*this, [&] {
        TvynRecord zera{{QStringLiteral("ILOSC"), QStringLiteral("0")},
                        {QStringLiteral("ILOSC_JM"), QStringLiteral("0")}};
        QString pole;
        const int wynik = Tabela()->UpdatePk(&zera, pole, pk, true, true);
        if (wynik <= 0 || !ok)
            return wynik;
        // The line's batches follow it, so that they keep adding up to the line.
        TvynTable *prt = tabela("MI_PRT");
        // Batches are updated only where some exist, so a line without batches still succeeds. A
        // failed update returns -1 from the transaction body, which marks the deletion as failed
        // as a whole.
        TvynRecord bez{{QStringLiteral("PRT_ILOSC"), QStringLiteral("0")}};
        if (prt && prt->RecExists(warunekPartii(linia))
            && prt->UpdateWhere(&bez, pole, warunekPartii(linia), false) < 0)
            return -1;
        return wynik;
    });
}

void LogPbf::ZmienDbTech(TvynDbTech *dbt)
{
    vyn::views::PrzeniesRekordy(kRekordy, dbt);
}

int LogPbf::DorzucZamowienie(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // The procedure's output values are dropped; the caller gets only its return code.
    TAppMapa wyniki;
    return AppLog::SPExecute(IDX("SPI_P_DPZ_DO_BUFORA_PRZYCHODU"), params, &wyniki);
}

int LogPbf::ImportujProdukty(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const int dokument = wartosc(params, "_FK_DEW", "0").toInt();
    if (dokument < 1)
        return -1;
    // Imported rows are kept apart by user and session, so two people importing at once don't take
    // each other's rows.
    const QString uzytkownik = AppData->Val(mapy::kUzytkownik, QStringLiteral("ID"));
    const QString logowanie = AppData->Val(mapy::kWartosci, QStringLiteral("ID"));
    TvynView *imp = tabela("MI_PBFIMP");
    const QString where =
        QStringLiteral(" WHERE UZT_ID = %1 AND SESJA = %2").arg(uzytkownik.toInt()).arg(logowanie.toInt());
    // The import dialog opens only when this session has no rows waiting. Rows left from an
    // earlier attempt are used again, until UsunZaimportowaneProdukty removes them.
    if (!imp || imp->RecordCount(where) <= 0) {
        TAppMapa wartosci;
        TAppMapa parametry{{QStringLiteral("_@TITLE"), QStringLiteral(" · IMPORT SPECYFIKACJI DOKUMENTU · ")}};
        if (AppIF->Dialog(IDX("DI_PBF_IMP"), &wartosci, &parametry, nullptr) <= 0)
            return 1;
    }
    TAppMapa wejscie{{QStringLiteral("PI_UZT_ID"), uzytkownik},
                     {QStringLiteral("PI_SESJA"), logowanie},
                     {QStringLiteral("PI_FK_DEW"), QString::number(dokument)}};
    // The matching and transfer belong to the logic of MI_PBFIMP and are called through its slot;
    // a result above 0 means success.
    if (TLog::OperacjaObiektu(IDX("MI_PBFIMP"), LogPbfImp::sPrzeniesDoPrzychodyBufor, &wejscie, nullptr, 0, nullptr)
        > 0) {
        informacja("Dane zostały poprawnie zaimportowane.");
        return 1;
    }
    informacja("Nie udało się poprawnie dopasować importowanych danych.");
    // After a failed match the waiting rows are shown in a list with editing disabled. The method
    // still returns 1, so its result doesn't tell a caller whether lines were added.
    TAppMapa lista{{QStringLiteral("_@CANCEL_BUTTON_CAPTION"), QStringLiteral("Zamknij")},
                   {QStringLiteral("_@CANCEL_BUTTON_IMG"), QStringLiteral("1")},
                   {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
                   {QStringLiteral("_FK_DEW"), QString::number(dokument)}};
    AppIF->fmLista(IDX("MI_PBFIMP"), false, IDX("MI_PBFIMP"), IDX("MI_PBFIMP"), &lista, nullptr);
    return 1;
}

int LogPbf::UsunZaimportowaneProdukty(TAppMapa *, QWidget *, int, TAppMapa *)
{
    TvynTable *imp = tabela("MI_PBFIMP");
    if (!imp)
        return -1;
    // The same user and session pair as in ImportujProdukty; the two conditions must stay alike,
    // or rows would remain that the next import picks up.
    return imp->DeleteWhere(QStringLiteral(" WHERE SESJA = %1 AND UZT_ID = %2")
                                .arg(AppData->Val(mapy::kWartosci, QStringLiteral("ID")).toInt())
                                .arg(AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")).toInt()));
}

int LogPbf::ListaPartii(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const int linia = wartosc(params, "PBF_ID", "0").toInt();
    const QString calkowita = wartosc(params, "ILOSC_CALKOWITA", "0");
    const bool korekta = wartosc(params, "KOREKTA_WYDANIA", "0") == QLatin1String("1");
    // Ties the list to the line through FK_PRT_PBF and passes on the total that the batches must
    // reach.
    TAppMapa lista{
        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRT_PBF")},
        {QStringLiteral("_@FK_VALUE"), QString::number(linia)},
        {QStringLiteral("_@SIZE"), QStringLiteral("M")},
        {QStringLiteral("_@LISTA_ZATWIERDZ"), QStringLiteral("1")},
        {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
        {QStringLiteral("KOREKTA_WYDANIA"), korekta ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("__ILOSC_CALKOWITA"), calkowita},
    };
    TvynView *prt = tabela("MI_PRT");
    if (!prt)
        return -1;
    constexpr int kPrt = IDX("MI_PRT");
    // The list opens again after each message until the batches pass every test or the user leaves
    // it. Leaving returns a value below 1, which the callers treat as a refusal.
    for (;;) {
        const int wynik = AppIF->fmLista(kPrt, true, kPrt, kPrt, &lista, owner);
        if (wynik < 1)
            return wynik;
        QString suma;
        // Existence is tested first because SUM over no rows is NULL. Zero batches are refused
        // except in a correction, which instead limits each batch to PRT_ILOSC_MAX. The sum must
        // match to four decimal places: for a total of 10, batches of 4 and 6 pass, while 4 and
        // 5.9999 give 99999 against 100000 and reopen the list.
        if (!prt->RecExists(warunekPartii(linia)))
            informacja("Należy wprowadzić przynajmniej jedną partię.");
        else if (!korekta && prt->RecExists(warunekPartii(linia, " AND PRT_ILOSC = 0")))
            informacja("Nie można wprowadzić partii z zerową ilością.");
        else if (prt->SelectFieldWhere(suma, QStringLiteral("SUM( PRT_ILOSC )"), warunekPartii(linia)) < 0
                 || wSkali(suma.isEmpty() ? QStringLiteral("0") : suma) != wSkali(calkowita))
            informacja("Suma ilości wszystkich partii musi być równa ilości całkowitej.");
        else if (korekta && prt->RecExists(warunekPartii(linia, " AND PRT_ILOSC > PRT_ILOSC_MAX")))
            informacja("Nie można zwrócić ilości większej niż ilość wydana.");
        else
            return wynik;
    }
}
