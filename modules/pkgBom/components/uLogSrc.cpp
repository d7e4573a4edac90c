// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSrc.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogWyrazenia.h"
#include "uBomDane.h"
#include "uBomListy.h"
#include "uOdpowiedzi.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <array>

using bom::kJeden;
using bom::kZero;
using bom::Parametr;

namespace {

// Checks a recipe's components before a save or a deletion and leads the user through adding and
// editing them. Dodaj stores a row first and then opens the form on its key, while Edytuj opens
// the same form on a row that already exists. SprawdzPoprawnosc runs its checks in a fixed order
// and stops at the first that does not pass. The checks share one convention: 1 goes on, 0 means
// the user declined, and an error is reported through Blad with one of the codes below, whose text
// comes from ListaBledow.
const QString kSrcRcp = QStringLiteral("FK_RCP");
const QString kSrcPrd = QStringLiteral("FK_PRD");
const QString kSrcKategoria = QStringLiteral("KATEGORIA_PRD");
const QString kSrcSurowiec = QStringLiteral("FK_PRD_SKLADNIK");
const QString kSrcGrupa = QStringLiteral("FK_KPR_SKLADNIK");
const QString kSrcOpis = QStringLiteral("OPIS");
const QString kSrcIlosc = QStringLiteral("ILOSC");
const QString kSrcUzyjWzor = QStringLiteral("UZYJ_WZOR");
const QString kSrcWzor = QStringLiteral("WZOR");

constexpr int iLIMIT_GRUP = -201;
constexpr int iSA_WARIANTY = -202;
constexpr int iBRAK_PRZEZNACZENIA = -203;
constexpr int iPRZEZNACZENIE_GRUPY = -204;
constexpr int iBRAK_SKLADNIKA = -205;
constexpr int iPRZEZNACZENIE_SUROWCA = -206;
constexpr int iZLY_WZOR = -207;
constexpr int iBRAK_ILOSCI = -208;
constexpr int iWZOR_NIEDEFINIOWALNY = -209;
constexpr int iSRC_BRAK_REKORDU = odpowiedz::kBrakRekordu;
// LogPeg's published count of a template product's variants made with a recipe.
constexpr int sSRC_ILOSC_EGZEMPLARZY = 2;

using vyn::views::TKomunikat;
// Holds the fixed texts only. iLIMIT_GRUP is absent because its text needs the limit filled in,
// which ListaBledow does. The array size is written out, so a ninth entry does not compile until
// the size is raised.
constexpr std::array<TKomunikat, 8> kBledySrc{{
    {iSA_WARIANTY, "Nie można usunąć składnika, ponieważ istnieją już warianty produktów."},
    {iBRAK_PRZEZNACZENIA, "Pole 'Przeznaczenie' dla grup surowców nie może być puste."},
    {iPRZEZNACZENIE_GRUPY, "Pole 'Przeznaczenie' dla grup surowców musi mieć unikalną wartość."},
    {iBRAK_SKLADNIKA, "Nie wskazano składnika receptury!"},
    {iPRZEZNACZENIE_SUROWCA, "Pole przeznacznie powinno mieć unikalną wartość w zakresie jednego surowca."},
    {iZLY_WZOR, "Niepoprawne wyrażenie ( nieznane zmienne, błąd składni lub błąd obliczeń )."},
    {iBRAK_ILOSCI, "Pole 'Ilość' nie może być puste."},
    {iWZOR_NIEDEFINIOWALNY, "Nie można użyć wzoru dla produktu niedefiniowalnego."},
}};

// A kind that is not a number counts as a raw material.
bool jestGrupa(const TAppMapa *wartosci)
{
    return bom::Liczba(wartosci, kSrcKategoria) == 1;
}

bool zapytajSrc(const QString &pytanie)
{
    // Any answer other than odpNie counts as consent.
    return AppIF->Kom(pytanie, vynKmn::kmnOstrzezenie) != vynKmn::odpNie;
}

// The variants of the template product made with the recipe (LogPeg's count).
int wariantySrc(const QString &rcp, int produkt, QWidget *owner)
{
    TAppMapa p{{kSrcRcp, rcp}}, wynik;
    // The recipe travels in the map and the product as the object's key. The count is the return
    // value; wynik is passed along but not read here.
    return TLog::OperacjaObiektu(IDX("MI_PEG"), sSRC_ILOSC_EGZEMPLARZY, &p, owner, produkt, &wynik);
}

}   // namespace

LogSrc::LogSrc() : TLog(IDX("MI_SRC"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));
}

QString LogSrc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SRC_ID"));
}

QString LogSrc::ListaBledow(int kod, const QString &szczegoly)
{
    // szczegoly is the limit as text, handed to Blad by SprawdzPoprawnosc: "3" puts 3 in place of
    // %1.
    if (kod == iLIMIT_GRUP)
        return QStringLiteral("Receptura nie może mieć więcej niż %1 sładników będących grupą surowców.")
            .arg(szczegoly);
    return vyn::views::TekstBledu(kod, kBledySrc);
}

int LogSrc::sprawdzUsuniecie(const TAppMapa *wiersz)
{
    // Only a group component can be held back; a raw material may be deleted without asking for
    // variants.
    if (AppLog::vynValue(wiersz, kSrcKategoria) != kJeden)
        return 1;
    const QString rcp = Parametr(wiersz, kSrcRcp);
    // A recipe that cannot be read gives an empty text and so 0, which is handled like a recipe
    // without a product: there are no variants to protect and the deletion goes on.
    const int produkt = bom::Pole(IDX("MI_RCP"), kSrcPrd, rcp.toInt()).toInt();
    if (produkt <= 0)
        return 1;
    return wariantySrc(rcp, produkt, nullptr) > 0 ? Blad(iSA_WARIANTY, QString(), vynKmn::kmnInformacja) : 1;
}

int LogSrc::sprawdzPrzeznaczenie(const QString &pk, const TAppMapa *wartosci)
{
    const QString opis = AppLog::vynValue(wartosci, kSrcOpis);
    // Collects the columns within which the purpose has to be unique. For a group that is the
    // recipe and the kind; for a raw material also the material itself. In one recipe, materials 5
    // and 7 may both have the purpose "front", but material 5 may not have it twice.
    TvynRecord zakres{{kSrcRcp, Parametr(wartosci, kSrcRcp)}};
    int kod = iPRZEZNACZENIE_GRUPY;
    if (Parametr(wartosci, kSrcKategoria) == kJeden) {
        if (opis.isEmpty())
            return Blad(iBRAK_PRZEZNACZENIA, QString(), vynKmn::kmnInformacja);
        zakres[kSrcKategoria] = kJeden;
    } else {
        // A raw material's purpose is optional and compared only among rows of the same product.
        if (opis.isEmpty())
            return 1;
        zakres[kSrcKategoria] = kZero;
        zakres[kSrcSurowiec] = Parametr(wartosci, kSrcSurowiec);
        kod = iPRZEZNACZENIE_SUROWCA;
    }
    if (vyn::views::Unikalne(Tabela(), kSrcOpis, wartosci, pk, Tabela()->MakeWhere(&zakres, QString())))
        return 1;
    return Blad(kod, QString(), vynKmn::kmnInformacja);
}

int LogSrc::sprawdzIlosc(const TAppMapa *wartosci)
{
    const QString uzyjWzor = AppLog::vynValue(wartosci, kSrcUzyjWzor);
    const QString ilosc = AppLog::vynValue(wartosci, kSrcIlosc);
    if (uzyjWzor == kZero && ilosc.isEmpty())
        return Blad(iBRAK_ILOSCI, QString(), vynKmn::kmnInformacja);
    // The fallback of -1 keeps text that is not a number from looking like zero, so the question
    // appears only for a real 0.
    if (uzyjWzor == kZero && AppLog::vynStrToFloat(ilosc, -1) == 0
        && !zapytajSrc(QStringLiteral("Wprowadzono zerowe zużycie surowca. Czy kontynuować?")))
        return 0;
    const TAppMapa receptura =
        vyn::views::RekordKlucza(AppIF->Views.Val(IDX("MI_RCP")), QString::number(bom::Liczba(wartosci, kSrcRcp)));
    // A recipe that cannot be read gives an empty record, whose flag counts as 0, so a formula is
    // then refused as well.
    const bool formula = bom::Liczba(wartosci, kSrcUzyjWzor) == 1;
    if (formula && bom::Liczba(&receptura, QStringLiteral("GPR_PRODUKT_DEFINIOWALNY")) == 0)
        return Blad(iWZOR_NIEDEFINIOWALNY, QString(), vynKmn::kmnInformacja);
    if (uzyjWzor == kJeden) {
        const QString wzor = AppLog::vynValue(wartosci, kSrcWzor);
        // TestExpression returns 0 for a formula it accepts. Blank text is refused separately,
        // whatever TestExpression says about it.
        if (AppLog::TestExpression(wzor) != 0 || wzor.trimmed().isEmpty())
            return Blad(iZLY_WZOR, QString(), vynKmn::kmnInformacja);
    }
    return 1;
}

int LogSrc::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    if (usuwanie)
        return sprawdzUsuniecie(wartosci);
    // Only the text "0" counts as not chosen.
    if (AppLog::vynValue(wartosci, kSrcSurowiec) == kZero && AppLog::vynValue(wartosci, kSrcGrupa) == kZero)
        return Blad(iBRAK_SKLADNIKA, QString(), vynKmn::kmnInformacja);
    const QString rcp = AppLog::vynValue(wartosci, kSrcRcp);
    if (!jestGrupa(wartosci) && !rcp.isEmpty()) {
        const TAppMapa receptura =
            vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_RCP")), QString::number(rcp.toInt()));
        // The test for an empty record matters: without it a missing recipe and a missing raw
        // material could compare as equal empty texts and raise the question for no reason.
        if (!receptura.empty() && AppLog::vynValue(&receptura, kSrcPrd) == AppLog::vynValue(wartosci, kSrcSurowiec)
            && !zapytajSrc(QStringLiteral("Na składnik receptury wybrano produkt dla którego jest tworzona ta "
                                          "receptura. Czy kontynuowac?")))
            return 0;
    }
    pole = kSrcOpis;
    // Below 1 covers both an error code and a declined question, so either ends the checks.
    if (const int w = sprawdzPrzeznaczenie(pk, wartosci); w < 1)
        return w;
    // Only an insert adds a group, so an edit is not counted. With a limit of 3 and three groups
    // stored, the fourth is refused; a limit that is not set reads as 0 and refuses every group.
    if (!edycja && jestGrupa(wartosci)) {
        const int limit = IF->Knf(QStringLiteral("RECEPTURY"), QStringLiteral("GRP_SUR_MAX_COUNT")).toInt();
        if (bom::IleWierszy(IDX("MI_SRC"), {{kSrcRcp, Parametr(wartosci, kSrcRcp)}, {kSrcKategoria, kJeden}}) >= limit)
            return Blad(iLIMIT_GRUP, QString::number(limit), vynKmn::kmnInformacja);
    }
    return sprawdzIlosc(wartosci);
}

int LogSrc::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    TAppMapa puste;
    QString pole;
    // The empty map stands in for missing values, so Zapisz is handed a map in both cases.
    return Zapisz(false, kZero, pole, wartosci ? wartosci : &puste, false, false);
}

int LogSrc::formularz(const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int n = Identyfikator();
    if (!AppIF->Edits.Exs(n)) {
        IF->Log->Error(QStringLiteral("[LogSrc] Brak formularza edycji składnika receptury (%1).").arg(id));
        return -1;
    }
    // The form opens in edit mode even for a new component, because Dodaj has already stored its
    // row.
    return AppIF->Edits.Val(n)(n, true, id, params, wartosci, owner);
}

int LogSrc::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked before anything is stored, so a refusal leaves no row behind.
    if (const int prawo = Prawo(Polecenie::Dodaj, kZero, wartosci); prawo <= 0)
        return prawo;
    const int nowy = WstawPustyRekord(params, wartosci);
    if (nowy <= 0)
        return nowy;
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    (*p)[QStringLiteral("_@PK_VALUE")] = QString::number(nowy);
    // Also reached when no form is registered: formularz then returns -1 and the fresh row is
    // removed again.
    if (formularz(QString::number(nowy), p, wartosci, owner) <= 0)
        Tabela()->DeletePk(QString::number(nowy));
    return nowy;
}

int LogSrc::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    const TAppMapa wiersz = vyn::views::RekordKlucza(Tabela(), QString::number(id));
    if (wiersz.empty())
        return iSRC_BRAK_REKORDU;
    TAppMapa lokalne;
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    // emplace does not overwrite, so a recipe the caller has already put among the values wins
    // over the stored one.
    w->emplace(kSrcRcp, Parametr(&wiersz, kSrcRcp));
    return formularz(QString::number(id), params, w, owner);
}
