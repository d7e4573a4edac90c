// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRcp.h"

#include "Identifiers.h"
#include "uBomDane.h"
#include "uBomListy.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uOdpowiedzi.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <array>

using bom::kBrakTransakcji;
using bom::kJeden;
using bom::kTransakcja;
using bom::kZero;

namespace {

// Holds the rules and the workflows of recipes: making, editing, copying, checking and binding
// them to products. Dodaj and Klonuj settle the right and the technology first; then wTransakcji
// runs the work that creates the row and opens the form on it. In these workflows a result above 0
// is a key or a success, and anything lower ends the work and goes back to the caller. The hooks
// for other modules build on the same methods: DodajReceptureZListy shows the picker and then
// copies, binds or edits the chosen recipe.
int liczba(const TAppMapa *mapa, const QString &klucz, int domyslna = 0)
{
    return bom::Liczba(mapa, klucz, domyslna);
}

// The default is "0", not an empty text, so a comparison with kZero covers an absent key as well
// as an explicit "0". Pass another default where the two must be told apart.
QString tekst(const TAppMapa *mapa, const QString &klucz, const QString &domyslna = kZero)
{
    return bom::Parametr(mapa, klucz, domyslna);
}

}   // namespace

namespace {

const QString kFkPrd = QStringLiteral("FK_PRD");
const QString kFkTpr = QStringLiteral("FK_TPR");
const QString kFkGpr = QStringLiteral("FK_GPR");
const QString kKod = QStringLiteral("KOD");
const QString kIlosc = QStringLiteral("ILOSC_PRODUKTU");
const QString kTytulTechnologii = QStringLiteral(" · WYBIERZ TECHNOLOGIĘ PRODUKCJI · ");

// The refusals are negative so that they cannot be mistaken for a recipe's key (above 0) or a
// cancelled choice (0). Each of the seven needs its text in kBledy.
constexpr int iTYLKO_PRODUKTY = -301;
constexpr int iPRODUKT_BAZOWY = -302;
constexpr int iBRAK_TECHNOLOGII = -303;
constexpr int iZLA_ILOSC = -304;
constexpr int iBRAK_SKLADNIKOW = -305;
constexpr int iKOD_ISTNIEJE = -306;
constexpr int iBRAK_OPERACJI = -307;
// Has no text in kBledy: grupySkladnikow returns it without showing a message.
constexpr int iBRAK_REKORDU = odpowiedz::kBrakRekordu;

using vyn::views::TKomunikat;
// The array's size is written out, so it has to grow with each new message; one entry too many
// does not compile.
constexpr std::array<TKomunikat, 7> kBledy{{
    {iTYLKO_PRODUKTY, "Recepturę można utworzyć tylko dla produktów."},
    {iPRODUKT_BAZOWY, "Recepturę należy utworzyć dla produktu bazowego."},
    {iBRAK_TECHNOLOGII, "Nie można utworzyć receptury, ponieważ nie zdefiniowano technologii produkcji."},
    {iZLA_ILOSC, "Wartość w polu 'Receptura dla ilości' musi być większa od zera."},
    {iBRAK_SKLADNIKOW, "Receptura musi posiadać przynajmniej jeden składnik."},
    {iKOD_ISTNIEJE, "Pole 'Kod receptury' powinno mieć unikalną wartość."},
    {iBRAK_OPERACJI, "Niepoprawnie zdefiniowana technologia produkcyjna - brak operacji technologicznych."},
}};

}   // namespace

LogRcp::LogRcp() : TLog(IDX("MI_RCP"))
{
    // The recipes' own right, as the lists show their buttons by it.
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));
    // UstawDomyslna checks the edit right in its own body, against the recipe it is given.
    UstawOperacje(sUstawDomyslna, &LogRcp::UstawDomyslna, PrawoWSlocie);
    UstawOperacje(sIleRazyGrupa, &LogRcp::IleRazyGrupa, TylkoOdczyt);
    UstawOperacje(sIleGrup, &LogRcp::IleGrup, TylkoOdczyt);
    UstawOperacje(sPokazListeReceptur, &LogRcp::PokazListeReceptur, TylkoOdczyt);
    UstawOperacje(sDodajReceptureZListy, &LogRcp::DodajReceptureZListy, Polecenie::Edytuj);
    UstawOperacje(sPrzypiszProdukt, &LogRcp::PrzypiszProdukt, Polecenie::Edytuj);
}

QString LogRcp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RCP_ID"));
}

// The detail is the code of the product's group, which Dodaj passes with -303. It is empty when
// there is no group, and the plain text is then used.
QString LogRcp::ListaBledow(int kod, const QString &szczegoly)
{
    // A product's group is named, as its technology may sit in another group.
    if (kod == iBRAK_TECHNOLOGII && !szczegoly.isEmpty())
        return vyn::views::TekstBledu(kod, kBledy)
            + QStringLiteral(" Produkt należy do grupy %1, a ta grupa nie ma technologii.").arg(szczegoly);
    return vyn::views::TekstBledu(kod, kBledy);
}

// The end-product test comes first, so an empty row, which has no PRODUKT_KONCOWY of "1", ends as
// -301 and never reaches the comparison of keys. In that comparison a product with ID 7 and
// FK_PRD_BAZOWY 7 passes, while a variant with ID 12 and FK_PRD_BAZOWY 7 gives -302.
int LogRcp::Walidacja(const TAppMapa &produkt)
{
    if (AppLog::vynValue(&produkt, QStringLiteral("PRODUKT_KONCOWY")) != kJeden)
        return Blad(iTYLKO_PRODUKTY, QString(), vynKmn::kmnInformacja);
    // A product that is not a variant carries its own key as base product.
    if (liczba(&produkt, QStringLiteral("FK_PRD_BAZOWY")) != liczba(&produkt, QStringLiteral("ID")))
        return Blad(iPRODUKT_BAZOWY, QString(), vynKmn::kmnInformacja);
    return 1;
}

// The checks run from the row's own values to the database, and the first failure decides the
// code. DodajReceptureZListy and PrzypiszProdukt also call this with a changed copy of a stored
// row, to learn whether the change would be accepted.
int LogRcp::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // A missing quantity reads as "0" and is refused like an explicit zero.
    if (AppLog::vynStrToDouble(tekst(wartosci, kIlosc), 0) <= 0)
        return vyn::views::Odmowa(*this, kIlosc, iZLA_ILOSC, pole);
    // Components are counted in the database by the recipe's key, not taken from `wartosci`, so
    // they must be stored before the recipe itself can pass. This is one reason why a new recipe
    // needs its row before the form opens.
    if (bom::IleWierszy(IDX("MI_SRC"), {{QStringLiteral("FK_RCP"), QString::number(pk.toInt())}}) < 1)
        return Blad(iBRAK_SKLADNIKOW, QString(), vynKmn::kmnInformacja);
    // Codes are compared among the recipes of one product, or among those without one.
    const QString produkt = AppLog::vynValue(wartosci, kFkPrd);
    // In SQL a comparison with NULL matches no row, so recipes without a product need IS NULL;
    // with an equality test two of them could share a code unnoticed.
    const TvynConditions warunek{
        {kFkPrd,
         produkt == AppLog::kNull || produkt.isEmpty()
             ? TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false)
             : TvynDbWhereConditions(vynSqlGlobal::woEqual, produkt, QString(), false, false)}};
    return vyn::views::SprawdzUnikalnosc(*this, kKod, wartosci, pk, iKOD_ISTNIEJE, pole,
                                         Tabela()->MakeWhere(&warunek, QString()));
}

// Ignores its first parameter. Null `wartosci` stand for a row with no columns given. The result
// above 0 is the new key, which Dodaj hands to the form.
int LogRcp::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    TAppMapa puste;
    QString pole;
    return Zapisz(false, kZero, pole, wartosci ? wartosci : &puste, false, false);
}

// `praca` reports the row it made through `nowy` as soon as it has the key, because its result
// alone does not tell a cancelled form from a refused insert. The flag is read with "0" as
// default, so null or empty params mean a transaction of its own.
int LogRcp::wTransakcji(const TAppMapa *params, const std::function<int(int &nowy)> &praca)
{
    int nowy = 0;
    if (tekst(params, kBrakTransakcji) == kZero)
        return vyn::views::WTransakcji(*this, [&] { return praca(nowy); });
    // Example: the copy gets key 57 and the user cancels the form with 0. Row 57 is then deleted
    // and 0 returned, while the caller's earlier work stays. Work that leaves `nowy` at 0, as in
    // Edytuj, deletes nothing.
    const int wynik = praca(nowy);
    // The caller's transaction goes on: the unconfirmed row is removed here.
    if (wynik < 1 && nowy > 0 && Tabela())
        Tabela()->DeletePk(QString::number(nowy));
    return wynik;
}

// Looks the form up in the registry before calling it. With none registered it logs the recipe's
// key and returns -1, which wTransakcji treats as failed work, so a row just made does not stay.
int LogRcp::formularz(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int n = IDX("MI_RCP");
    if (!AppIF->Edits.Exs(n)) {
        IF->Log->Error(QStringLiteral("[LogRcp] Brak formularza edycji receptury (%1).").arg(id));
        return -1;
    }
    // The flag is true for new recipes too: their row is already in the table, so the form updates
    // it and does not insert another.
    return AppIF->Edits.Val(n)(n, true, QString::number(id), params, wartosci, owner);
}

// Callers take a result below 1 as no choice and stop with 0, before a row or a transaction
// exists.
int LogRcp::wybierzTechnologie(const QString &grupa, const QString &pozycja, QWidget *owner)
{
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), kFkGpr},
               {QStringLiteral("_@FK_VALUE"), grupa},
               {QStringLiteral("_@DISABLE_EDITING"), kJeden},
               {QStringLiteral("_@TITLE"), kTytulTechnologii}};
    if (!pozycja.isEmpty())
        p[QStringLiteral("_@LOCATE")] = pozycja;
    return vyn::views::Wybierz(IDX("MI_TPR"), p, owner);
}

// The product comes from `wartosci`, the technology from `params`; Klonuj reads both from
// `wartosci`. Without a product the row stays empty, so the technology is looked for among those
// without a group.
int LogRcp::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, kZero, wartosci); prawo <= 0)
        return prawo;
    const int produkt = liczba(wartosci, kFkPrd);
    TAppMapa wiersz;
    if (produkt > 0) {
        wiersz = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_PRD")), QString::number(produkt));
        if (const int w = Walidacja(wiersz); w < 1)
            return w;
    }
    int technologia = liczba(params, kFkTpr);
    // Only without a given technology is one searched for; a given one skips the group altogether,
    // but its stages are still checked below.
    if (tekst(params, kFkTpr) == kZero) {
        const QString grupa = AppLog::vynValue(&wiersz, kFkGpr);
        TvynConditions warunek{{kFkGpr,
                                grupa.isEmpty()
                                    ? TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false)
                                    : TvynDbWhereConditions(vynSqlGlobal::woEqual, grupa, QString(), false, false)}};
        TvynTable *tpr = vyn::views::Tabela(IDX("MI_TPR"));
        // A table that is not to be had counts as no technology, so `tpr` is used further down
        // only after at least one row was counted.
        const int ile = tpr ? tpr->RecordCount(tpr->MakeWhere(&warunek, QString())) : 0;
        if (ile < 1)
            return Blad(iBRAK_TECHNOLOGII, grupa.isEmpty() ? QString() : bom::Pole(IDX("MI_GPR"), kKod, grupa.toInt()),
                        vynKmn::kmnInformacja);
        // With one technology in the group its key is taken without asking; with three the user
        // gets the list, opened on no particular row.
        technologia = ile == 1 ? tpr->SelectPkValue(tpr->MakeWhere(&warunek, QString()))
                               : wybierzTechnologie(grupa, QString(), owner);
        if (technologia < 1)
            return 0;
    }
    // Not an assembly technology (also when the row cannot be read) needs its stages.
    const QString kompletacja = bom::Pole(IDX("MI_TPR"), QStringLiteral("KOMPLETACJA"), technologia, kZero);
    if ((kompletacja.isEmpty() || kompletacja == kZero)
        && bom::IleWierszy(IDX("MI_TOP"), {{kFkTpr, QString::number(technologia)}}) < 1)
        return Blad(iBRAK_OPERACJI, QString(), vynKmn::kmnInformacja);
    // The questions and checks are over by now, so the transaction does not stay open while the
    // user picks a technology. It does span the form, since cancelling must undo the insert.
    return wTransakcji(params, [&](int &nowy) {
        TAppMapa pusty{{kFkTpr, QString::number(technologia)}};
        if (produkt > 0)
            pusty[kFkPrd] = QString::number(produkt);
        nowy = WstawPustyRekord(params, &pusty);
        // A refused insert skips the form and its code goes back unchanged.
        return nowy > 0 ? formularz(nowy, params, wartosci, owner) : nowy;
    });
}

// Makes no row, so the work leaves `nowy` alone and a cancelled form in the caller's transaction
// removes nothing.
int LogRcp::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    return wTransakcji(params, [&](int &) { return formularz(id, params, wartosci, owner); });
}

// Needs the right to add, not to edit, since the source recipe stays as it is. A technology in
// `wartosci` suppresses the question; a product there becomes the copy's product.
int LogRcp::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    int technologia = liczba(wartosci, kFkTpr);
    if (technologia == 0) {
        // The choice is offered within the group of the source's technology and opens on that
        // technology, so confirming at once keeps it.
        const QString zrodlowa = bom::Pole(IDX("MI_RCP"), kFkTpr, id);
        technologia = wybierzTechnologie(bom::Pole(IDX("MI_TPR"), kFkGpr, zrodlowa.toInt()),
                                         QString::number(zrodlowa.toInt()), owner);
        if (technologia < 1)
            return 0;
    }
    // Null params are replaced by a local map, because the work writes the new key into them for
    // the form. When the caller gave a map, that key is written into the caller's map.
    TAppMapa lokalne;
    TAppMapa *parametry = params ? params : &lokalne;
    return wTransakcji(parametry, [&](int &nowy) {
        // Without a product PI_PRD_ID is passed as null, not "0", so the procedure is not given 0
        // as a product key.
        TAppMapa we{{QStringLiteral("PI_RCP_ID"), QString::number(id)},
                    {QStringLiteral("PI_PRD_ID"), tekst(wartosci, kFkPrd, AppLog::kNull)},
                    {QStringLiteral("PI_UZT_ID"), AppData->Uzytkownik()[QStringLiteral("ID")]},
                    {QStringLiteral("PI_NOWY"), kJeden},
                    {QStringLiteral("PI_TPR_ID"), QString::number(technologia)}};
        // The result is stored in `nowy` before anything else, so wTransakcji can delete the copy
        // if the form is cancelled in the caller's transaction.
        nowy = AppLog::SPExecute(IDX("SPI_P_RCP_KLONUJ"), &we);
        if (nowy < 1)
            return nowy;
        // The form treats the row as new; the user gives the copy its code.
        (*parametry)[QStringLiteral("_@PK_VALUE")] = QString::number(nowy);
        TAppMapa lokalneWartosci;
        TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
        (*w)[kKod] = QString();
        return formularz(nowy, parametry, w, owner);
    });
}

// Tables and views are listed in pairs, so that reading through a view uses the same `dbt` as
// writing to its table. Five pairs and three procedures make the 13 of the array, a number to
// raise with the list. SPI_P_RCP_KLONUJ is the procedure Klonuj runs.
void LogRcp::ZmienDbTech(TvynDbTech *dbt)
{
    using P = TPrzeniesienie;
    const int rcp = IDX("MI_RCP"), src = IDX("MI_SRC"), ncz = IDX("MI_NCZ"), odp = IDX("MI_ODP"), mdn = IDX("MI_MDN");
    const std::array<TPrzeniesienie, 13> rekordy{{{P::Tabela, rcp},
                                                  {P::Widok, rcp},
                                                  {P::Tabela, src},
                                                  {P::Widok, src},
                                                  {P::Tabela, ncz},
                                                  {P::Widok, ncz},
                                                  {P::Tabela, odp},
                                                  {P::Widok, odp},
                                                  {P::Tabela, mdn},
                                                  {P::Widok, mdn},
                                                  {P::Procedura, IDX("SPI_P_SRK_ZMIEN_KOLEJNOSC")},
                                                  {P::Procedura, IDX("SPI_P_RCP_KLONUJ")},
                                                  {P::Procedura, IDX("SPI_P_MDN_GENERUJ")}}};
    vyn::views::PrzeniesRekordy(rekordy, dbt);
}

// Writes DOMYSLNA of this one recipe by a direct update, without going through Zapisz or calling
// SprawdzPoprawnosc.
int LogRcp::UstawDomyslna(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    TvynRecord wartosci{{QStringLiteral("DOMYSLNA"), kJeden}};
    const TvynRecord klucz{{QStringLiteral("ID"), QString::number(id)}};
    QString pole;
    return Tabela()->UpdateWhere(&wartosci, pole, Tabela()->MakeWhere(&klucz, QString()), false);
}

int LogRcp::grupySkladnikow(int id, const QString &kategoria)
{
    // Without this test a missing recipe would give 0, the same as a recipe without group
    // components.
    if (!Tabela() || !Tabela()->PkExists(QString::number(id)))
        return iBRAK_REKORDU;
    TvynRecord warunki{{QStringLiteral("FK_RCP"), QString::number(id)}, {QStringLiteral("KATEGORIA_PRD"), kJeden}};
    if (!kategoria.isEmpty())
        warunki[QStringLiteral("FK_KPR_SKLADNIK")] = QString::number(kategoria.toInt());
    return bom::IleWierszy(IDX("MI_SRC"), warunki);
}

int LogRcp::IleRazyGrupa(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    // An absent category arrives as "0" and still narrows the count to category 0. The count over
    // all categories is IleGrup's, which passes an empty text.
    return grupySkladnikow(id, tekst(params, QStringLiteral("FK_KPR_SKLADNIK")));
}

int LogRcp::IleGrup(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    return grupySkladnikow(id, QString());
}

// False also when the view is not to be had or the recipe does not exist. DodajReceptureZListy
// decides by it whether the chosen recipe is copied or bound as it stands.
bool LogRcp::SprawdzStatusReceptury(int id)
{
    TvynView *widok = AppIF->Views.Val(IDX("MI_RCP"));
    return widok
        && widok->RecExists(QStringLiteral(" WHERE MA_PRODUKT = 1 AND ID = %1 AND FK_TPR IS NOT NULL").arg(id));
}

// A product takes precedence over a technology in finding the group, and it must pass Walidacja
// before the list opens. With neither given the group stays empty. DodajReceptureZListy takes a
// result above 0 as the chosen recipe's key.
int LogRcp::PokazListeReceptur(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    QString grupa;
    if (liczba(params, kFkPrd) < 1) {
        if (const int tpr = liczba(params, kFkTpr); tpr > 0)
            grupa = bom::Pole(IDX("MI_TPR"), kFkGpr, tpr);
    } else {
        const TAppMapa produkt =
            vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_PRD")), QString::number(liczba(params, kFkPrd)));
        grupa = tekst(&produkt, kFkGpr);
        if (const int w = Walidacja(produkt); w < 1)
            return w;
    }
    TAppMapa p{{kFkGpr, grupa},
               {kFkPrd, tekst(params, kFkPrd)},
               {kFkTpr, tekst(params, kFkTpr)},
               {QStringLiteral("UKRYJ_KLONUJ"), kJeden},
               {QStringLiteral("POKAZ_DODAJ"), kJeden},
               {kBrakTransakcji, tekst(params, kBrakTransakcji)},
               {kTransakcja, tekst(params, kTransakcja)},
               {QStringLiteral("_@TITLE"), QStringLiteral(" · RECEPTURY · ")}};
    const int rcp = IDX("MI_RCP");
    return AppIF->fmLista(IDX("MI_RCPWSZ"), true, rcp, rcp, &p, owner);
}

// After the choice there are four ways on: return the recipe as it is, copy it into the
// technology, copy it for the product, or bind it to the product in place. Only the last one
// changes the chosen recipe.
int LogRcp::DodajReceptureZListy(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    TAppMapa p{{kFkPrd, tekst(params, kFkPrd)},
               {kFkTpr, tekst(params, kFkTpr)},
               {kBrakTransakcji, tekst(params, kBrakTransakcji)},
               {kTransakcja, tekst(params, kTransakcja)}};
    const int wybrana = PokazListeReceptur(&p, owner, 0, nullptr);
    if (wybrana <= 0)
        return wybrana;
    const int produkt = liczba(params, kFkPrd);
    if (produkt <= 0) {
        // A technology was given: the recipe is copied into it without a product, unless it is one
        // of that technology without a product already (made with the picker's "Dodaj").
        const QString tpr = tekst(params, kFkTpr);
        // This compares texts, not numbers: "12" is above "0", while "0", an empty text and a
        // negative number are not. So it holds just when a technology was given.
        if (tpr > kZero && bom::Pole(IDX("MI_RCP"), kFkTpr, wybrana) == tpr
            && bom::Pole(IDX("MI_RCP"), kFkPrd, wybrana).toInt() <= 0)
            return wybrana;
        if (tpr > kZero) {
            TAppMapa w{{kFkTpr, tekst(params, kFkTpr)}}, puste;
            return Klonuj(wybrana, &puste, &w, owner);
        }
        return wybrana;
    }
    // The product's own recipe (one just made with the picker's "Dodaj") is the product's already.
    if (bom::Pole(IDX("MI_RCP"), kFkPrd, wybrana).toInt() == produkt)
        return wybrana;
    // A recipe that already has a product and a technology stays with its product, and this one
    // gets a copy.
    if (SprawdzStatusReceptury(wybrana)) {
        // No technology is put into `w`, so Klonuj asks the user for it.
        TAppMapa w{{kFkPrd, QString::number(produkt)}}, pp{{kBrakTransakcji, tekst(params, kBrakTransakcji)}};
        return Klonuj(wybrana, &pp, &w, owner);
    }
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(wybrana)); prawo <= 0)
        return prawo;
    // The stored row is checked as it would look with the product, since its code must now be
    // unique among that product's recipes and no longer among those without one.
    TAppMapa wiersz = vyn::views::RekordKlucza(Tabela(), QString::number(wybrana));
    wiersz[kFkPrd] = QString::number(produkt);
    QString pole;
    if (SprawdzPoprawnosc(QString::number(wybrana), &wiersz, pole, true, false) > 0) {
        TvynRecord zmiana{{kFkPrd, QString::number(produkt)}};
        Tabela()->UpdatePk(&zmiana, pole, QString::number(wybrana), true, true);
    } else {
        // The check refused the row, so the form opens with the product filled in and the user can
        // correct the rest, such as a code already taken.
        TAppMapa w{{kFkPrd, QString::number(produkt)}}, puste;
        Edytuj(wybrana, &puste, &w, owner);
    }
    return wybrana;
}

int LogRcp::PrzypiszProdukt(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const int produkt = liczba(params, kFkPrd);
    const QList<int> receptury = vyn::views::Klucze(tekst(params, QStringLiteral("_@PK_LIST_RCP"), QString()));
    if (produkt < 1 || receptury.isEmpty() || !Tabela())
        return 0;
    const QString klucz = QString::number(produkt);
    if (const int w = Walidacja(vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_PRD")), klucz)); w < 1)
        return w;
    // All recipes are checked before one is written. With 4 and 9 listed and 9 refused, 4 is not
    // bound either.
    for (const int rcp : receptury) {
        if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(rcp)); prawo <= 0)
            return prawo;
        TAppMapa wiersz = vyn::views::RekordKlucza(Tabela(), QString::number(rcp));
        wiersz[kFkPrd] = klucz;
        QString pole;
        if (const int w = SprawdzPoprawnosc(QString::number(rcp), &wiersz, pole, true, false); w < 1)
            return w;
    }
    TvynRecord zmiana{{kFkPrd, klucz}};
    QString pole;
    // One update binds the whole list, so there is no state between recipes to undo.
    const int wynik = Tabela()->UpdateWhere(
        &zmiana, pole, QStringLiteral(" WHERE ID IN (") + vyn::views::TekstKluczy(receptury) + u')', false);
    // Gives the number of recipes listed, not a count reported by the database; a negative result
    // is passed on.
    return wynik < 0 ? wynik : static_cast<int>(receptury.size());
}
