// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrd.h"

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatSloty.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uOdpowiedzi.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

using AppLog::vynIntValue;
using AppLog::vynValue;
using vyn::views::TPrzeniesienie;

namespace {

const QString kCzesc = QStringLiteral("CZESC");
const QString kKod = QStringLiteral("KOD");
const QString kBazowy = QStringLiteral("FK_PRD_BAZOWY");
const QString kPoziomCechy = QStringLiteral("POZIOM_CECHY");
const QString kJednymOknem = QStringLiteral("OPERACJE_JEDNYM_OKNEM");
const QString kGrupaCech = QStringLiteral("__FK_CGR");

constexpr vyn::views::TKomunikat kBledy[] = {
    {LogPrd::iOSTRZEZENIE, "wyjście po ostrzeżeniu"},
    {LogPrd::iSKLADNIK_RECEPTURY, "Nie można usunąć tego asortymentu, ponieważ jest on składnikiem receptur."},
    {LogPrd::iKLON_WARIANTU, "Nie można klonować wariantów produktów."},
    {LogPrd::iCECHY_WIELE, "Nie można edytować cech w trybie wielozaznaczenia."},
    {LogPrd::iBRAK_UPRAWNIEN, "Nie masz odpowiednich uprawnień do wykonania tej operacji."},
    {LogPrd::iBRAK_RECEPTURY, "Asortyment musi posiadać przynajmniej jedną aktywną recepturę."},
    {LogPrd::iBRAK_WYCENY, "Asortyment nie ma zdefiniowanej metody wyceny."},
};

// The records an add, edit or clone moves onto its back-end, in this order.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Widok, IDX("MI_PRD")},
    {TPrzeniesienie::Tabela, IDX("MI_CEN")},
    {TPrzeniesienie::Widok, IDX("MI_CEN")},
    {TPrzeniesienie::Tabela, IDX("MI_PRD2JM")},
    {TPrzeniesienie::Widok, IDX("MI_PRD2JM")},
    {TPrzeniesienie::Tabela, IDX("MI_GCNPR")},
    {TPrzeniesienie::Widok, IDX("MI_GCNPR")},
    {TPrzeniesienie::Tabela, IDX("MI_GCNCN")},
    {TPrzeniesienie::Tabela, IDX("MI_ZMN")},
    {TPrzeniesienie::Widok, IDX("MI_ZMN")},
    {TPrzeniesienie::Tabela, IDX("MI_GPU")},
    {TPrzeniesienie::Widok, IDX("MI_GPU")},
    {TPrzeniesienie::Tabela, IDX("MI_PLK")},
    {TPrzeniesienie::Widok, IDX("MI_PLK")},
    {TPrzeniesienie::Tabela, IDX("MI_KNT2PRD")},
    {TPrzeniesienie::Widok, IDX("MI_KNT2PRD")},
    {TPrzeniesienie::Tabela, IDX("MI_OSCPRD")},
    {TPrzeniesienie::Widok, IDX("MI_OSCPRD")},
    {TPrzeniesienie::Tabela, IDX("MI_PPC")},
    {TPrzeniesienie::Tabela, IDX("MI_PMD")},
    {TPrzeniesienie::Tabela, IDX("MI_KPR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_PRD_KLONUJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_PRD_DODAJ_WARTOSC_CECHY")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_CEN_OBLICZ_CENE_SPRZEDAZY")},
    {TPrzeniesienie::Tabela, IDX("MI_RCP")},
    {TPrzeniesienie::Widok, IDX("MI_RCP")},
    {TPrzeniesienie::Tabela, IDX("MI_SRC")},
    {TPrzeniesienie::Widok, IDX("MI_SRC")},
    {TPrzeniesienie::Tabela, IDX("MI_NCZ")},
    {TPrzeniesienie::Widok, IDX("MI_NCZ")},
    {TPrzeniesienie::Tabela, IDX("MI_ODP")},
    {TPrzeniesienie::Widok, IDX("MI_ODP")},
    {TPrzeniesienie::Tabela, IDX("MI_M2P")},
    {TPrzeniesienie::Widok, IDX("MI_M2PMSZ")},
    {TPrzeniesienie::Tabela, IDX("MI_CEW")},
    {TPrzeniesienie::Widok, IDX("MI_CEW")},
    {TPrzeniesienie::Tabela, IDX("MI_MDN")},
    {TPrzeniesienie::Widok, IDX("MI_MDN")},
    {TPrzeniesienie::Tabela, IDX("MI_POD")},
    {TPrzeniesienie::Widok, IDX("MI_POD")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_SRK_ZMIEN_KOLEJNOSC")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_RCP_KLONUJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_PRD_CEW_DODAJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_MDN_GENERUJ")},
};

// The columns of a clone's row its card gets, unless the clone is a spare part.
const char *const kKolumnyKlonu[] = {
    "KOD",    "NAZWA",           "FK_JM",
    "FK_GPU", "USLUGA",          "KONTROLUJ_STAN",
    "FK_GPR", "PRODUKT_KONCOWY", "PRODUKT_DEFINIOWALNY_SZABLON",
    "FK_KPR", "FK_CGR",          "RD_GRUPY_CENOWE",
};
constexpr int kDlugoscNazwyFiskalnej = 40;

bool czesc(const TAppMapa *mapa)
{
    return vynValue(mapa, kCzesc) == QLatin1String("1");
}

bool jednymOknem(const TAppMapa *params)
{
    return vynValue(params, kJednymOknem) == QLatin1String("1");
}

QString uzytkownik()
{
    return AppData ? vynValue(&AppData->Uzytkownik(), QStringLiteral("ID"), QStringLiteral("0")) : QStringLiteral("0");
}

// " WHERE ID IN (...)" over the validated keys of the text; no row when there are none.
QString wKluczach(const QString &lista)
{
    const QString klucze = vyn::views::TekstKluczy(vyn::views::Klucze(lista));
    return QStringLiteral(" WHERE ID IN (") + (klucze.isEmpty() ? QStringLiteral("0") : klucze) + u')';
}

}   // namespace

LogPrd::LogPrd() : TLog(IDX("MI_PRD"))
{
    UstawPrawa({{}, {}, {}, iBRAK_UPRAWNIEN});   // the codes follow the product (KodPrawa)
    UstawOperacje(sloty::prd::kIloscPomocniczychJm, &LogPrd::IloscPomocniczychJm, TylkoOdczyt);
    UstawOperacje(sloty::prd::kCenaSprzedazy, &LogPrd::CenaSprzedazy, TylkoOdczyt);
    UstawOperacje(sloty::prd::kCenyZakupu, &LogPrd::CenyZakupu, TylkoOdczyt);
    UstawOperacje(sloty::prd::kKlonujProdukt, &LogPrd::KlonujProdukt, Polecenie::Dodaj);
    UstawOperacje(sloty::prd::kStanProduktu, &LogPrd::StanProduktu, TylkoOdczyt);
    UstawOperacje(sloty::prd::kKompletacja, &LogPrd::Kompletacja, QStringLiteral("UPR_MGZ_WDN"));
    UstawOperacje(sloty::prd::kDekompletacja, &LogPrd::Dekompletacja, QStringLiteral("UPR_MGZ_WDN"));
    UstawOperacje(sloty::prd::kCenaEwidencyjna, &LogPrd::CenaEwidencyjna, TylkoOdczyt);
}

QString LogPrd::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PRD_ID"));
}

QString LogPrd::ListaBledow(int kod, const QString &szczegoly)
{
    if (kod == iNIE_DODATNIA)
        return QStringLiteral("Wartość pola '") + szczegoly + QStringLiteral("' musi być dodatnia.");
    return vyn::views::TekstBledu(kod, std::span<const vyn::views::TKomunikat>(kBledy));
}

int LogPrd::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    if (usuwanie) {
        TvynTable *skladniki = vyn::views::Tabela(IDX("MI_SRC"));
        const TAppMapa skladnik{{QStringLiteral("FK_PRD_SKLADNIK"), pk},
                                {QStringLiteral("KATEGORIA_PRD"), QStringLiteral("0")}};
        if (skladniki && skladniki->RecExists(skladniki->MakeWhere(&skladnik, QString())))
            return Blad(iSKLADNIK_RECEPTURY, QString(), vynKmn::kmnInformacja);
        return 1;
    }
    static const std::pair<const char *, const char *> kKrotnosci[] = {
        {"ZAMAWIAC_PO", "ZAMAWIAĆ PO"},
        {"SPRZEDAWAC_PO", "SPRZEDAWAĆ PO"},
    };
    for (const auto &[kolumna, opis] : kKrotnosci) {
        const QString tekst = vynValue(wartosci, QLatin1String(kolumna), QStringLiteral("1"));
        if (AppLog::vynStrToDouble(tekst, 0) <= 0) {
            pole = QLatin1String(kolumna);
            return Blad(iNIE_DODATNIA, QString::fromUtf8(opis), vynKmn::kmnInformacja);
        }
    }
    const QString bazowy = vynValue(wartosci, kBazowy, pk);
    if (wartosci)
        wartosci->erase(kBazowy);
    if (bazowy == pk && wartosci && wartosci->count(kKod)
        && !vyn::views::Unikalne(Tabela(), kKod, wartosci, pk, QStringLiteral(" WHERE FK_PRD_BAZOWY - ID = 0"))) {
        pole = kKod;
        return odpowiedz::kWartoscNieunikalna;
    }
    if (!edycja) {
        const int brakRodziny = AppLog::System(QStringLiteral("RDZ_ND"));
        const int brakElementu = AppLog::System(QStringLiteral("REL_ND"));
        const int rodzina = vynIntValue(wartosci, QStringLiteral("FK_RDZ"), brakRodziny);
        const int element = vynIntValue(wartosci, QStringLiteral("FK_REL"), brakElementu);
        const TAppMapa para{{QStringLiteral("FK_RDZ"), QString::number(rodzina)},
                            {QStringLiteral("FK_REL"), QString::number(element)}};
        if (rodzina != brakRodziny && element != brakElementu && Tabela()
            && Tabela()->RecExists(Tabela()->MakeWhere(&para, QString())) && AppIF
            && AppIF->Kom(
                   QStringLiteral(
                       "Istnieje już produkt w podanej kombinacji Rodzina-Element. Czy na pewno dodać następny?"),
                   vynKmn::kmnOstrzezenie, 0)
                != vynKmn::odpTak) {
            pole = QStringLiteral("FK_RDZ");
            return iOSTRZEZENIE;
        }
    }
    return 1;
}

int LogPrd::prawo(bool czesciowy, const char *kodCzesci, const char *kodInny)
{
    if (LogCommon::Uprawnienie(QLatin1String(czesciowy ? kodCzesci : kodInny), QString()))
        return 1;
    return Blad(iBRAK_UPRAWNIEN, QString(), vynKmn::kmnInformacja);
}

int LogPrd::formularz(int identyfikator, bool edycja, const QString &klucz, TAppMapa *params, TAppMapa *wartosci,
                      QWidget *owner)
{
    if (!AppIF || !AppIF->Edits.Exs(identyfikator)) {
        FunkcjaNiedostepna(QStringLiteral("[LogPrd] formularz edycji dla indeksu %1").arg(identyfikator));
        return -1;
    }
    return AppIF->Edits.Val(identyfikator)(IDX("MI_PRD"), edycja, klucz, params, wartosci, owner);
}

int LogPrd::wstawNowyRekord(const QString &zrodlo, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    return formularz(IDX("MI_PRDNW"), false, zrodlo, params, wartosci, owner);
}

int LogPrd::WstawRekordCzesci(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa lokalne;
    TAppMapa *rekord = wartosci ? wartosci : &lokalne;
    TvynTable *magazyny = vyn::views::Tabela(IDX("MI_MGZ"));
    const TAppMapa czesci{{QStringLiteral("MAGAZYN_CZESCI"), QStringLiteral("1")},
                          {QStringLiteral("SYSTEMOWY"), QStringLiteral("1")}};
    QString magazyn;
    if (magazyny)
        magazyny->SelectFieldWhere(magazyn, QStringLiteral("ID"), magazyny->MakeWhere(&czesci, QString()));
    if (!magazyn.trimmed().isEmpty())
        (*rekord)[QStringLiteral("FK_MGZ")] = magazyn.trimmed();
    // The code is required by the table: a part added without one gets it in the card that follows.
    rekord->try_emplace(QStringLiteral("KOD"), QString());
    // A part is kept in that warehouse, so in stock; the card never writes the flag afterwards.
    rekord->try_emplace(QStringLiteral("KONTROLUJ_STAN"), QStringLiteral("1"));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, rekord, false, false);
}

int LogPrd::WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci)
{
    const int zrodlo = vynIntValue(params, QStringLiteral("SOURCE_ID"), 0);
    if (zrodlo <= 0)
        return zrodlo;
    TAppMapa lokalne;
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, wartosci ? wartosci : &lokalne, false, false);
}

int LogPrd::wartosciCechy(int wynik, int produkt, const TAppMapa *params)
{
    if (wynik <= 0 || vynValue(params, kGrupaCech, QStringLiteral("0")) == QLatin1String("0"))
        return wynik;
    TAppMapa we{{QStringLiteral("PI_ID_PRD_BAZOWY"), QString::number(produkt)},
                {QStringLiteral("PI_ID_CWR"), QStringLiteral("0")},
                {QStringLiteral("PI_UZT_ID"), uzytkownik()}};
    return AppLog::SPExecute(IDX("SPI_P_PRD_DODAJ_WARTOSC_CECHY"), &we);
}

void LogPrd::zaproponujRecepture(int produkt, QWidget *owner)
{
    QString koncowy;
    if (Tabela())
        Tabela()->SelectFieldPk(koncowy, QStringLiteral("PRODUKT_KONCOWY"), QString::number(produkt));
    if (koncowy.trimmed() != QLatin1String("1") || IloscReceptur(QString::number(produkt)) > 0 || !AppIF)
        return;
    if (AppIF->Kom(
            QStringLiteral("Produkt powinien posiadać co najmniej jedną recepturę, czy chcesz ją teraz utworzyć?"),
            vynKmn::kmnZapytanie, 0)
        != vynKmn::odpTak)
        return;
    TLog *receptury = AppIF->Logs.Val(IDX("MI_RCP"));
    if (!receptury) {
        if (IF && IF->Log)
            IF->Log->Warning(
                QStringLiteral("[LogPrd] brak logiki receptur (MI_RCP): receptura produktu %1 nie powstanie")
                    .arg(produkt));
        return;
    }
    TAppMapa wartosci{{QStringLiteral("FK_PRD"), QString::number(produkt)}};
    TAppMapa params;
    receptury->Dodaj(&params, &wartosci, owner);
}

int LogPrd::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const bool czesciowy = czesc(wartosci);
    if (const int p = prawo(czesciowy, "UPR_MSZ_MCZ_DDJ", "UPR_MGZ_ASR_EDC"); p <= 0)
        return p;
    TAppMapa lokalne;
    TAppMapa *parametry = params ? params : &lokalne;
    if (jednymOknem(parametry)) {
        const int k = wstawNowyRekord(QStringLiteral("0"), parametry, wartosci, owner);
        if (k > 0)
            SposobWyceny(k, 0);
        return k;
    }
    int k = 0;
    TKrokiDodawania kroki;
    kroki.wstaw = [&] {
        k = czesciowy ? WstawRekordCzesci(wartosci, parametry)
                      : wstawNowyRekord(QStringLiteral("0"), parametry, wartosci, owner);
        return k;
    };
    kroki.poWstawieniu = [&](int id) {
        SposobWyceny(id, 0);
        const QList<int> receptury = vyn::views::Klucze(vynValue(parametry, QStringLiteral("_@PK_LIST_RCP")));
        if (TvynTable *rcp = vyn::views::Tabela(IDX("MI_RCP")); rcp && !receptury.isEmpty()) {
            TAppMapa wlasciciel{{QStringLiteral("FK_PRD"), QString::number(id)}};
            QString pole;
            rcp->UpdateWhere(&wlasciciel, pole,
                             QStringLiteral(" WHERE ID IN (") + vyn::views::TekstKluczy(receptury) + u')', false);
        }
    };
    kroki.potwierdz = [&](int wynik) { return wartosciCechy(wynik, k, parametry); };
    const int wynik = DodajWTransakcji(*this, parametry, wartosci, owner, kroki);
    if (wynik > 0) {
        zaproponujRecepture(k, owner);
        return k;
    }
    // The wizard wrote inside the rolled-back transaction: the delete finds nothing left behind.
    if (k > 0 && Tabela())
        Tabela()->DeletePk(QString::number(k));
    return k > 0 ? wynik : k;
}

int LogPrd::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int p = prawo(czesc(params), "UPR_MSZ_MCZ_EDC", "UPR_MGZ_ASR_EDC"); p <= 0)
        return p;
    QString poziom;
    if (Tabela())
        Tabela()->SelectFieldPk(poziom, kPoziomCechy, QString::number(id));
    const int formularzCechy = poziom.trimmed().toInt() > 0 ? IDX("MI_PRDCECHY") : IDX("MI_PRD");
    return WTransakcji(*this,
                       [&] { return formularz(formularzCechy, true, QString::number(id), params, wartosci, owner); });
}

int LogPrd::EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int p = prawo(czesc(params), "UPR_MSZ_MCZ_EDC", "UPR_MGZ_ASR_EDC"); p <= 0)
        return p;
    TAppMapa lokalne;
    TAppMapa *parametry = params ? params : &lokalne;
    const QString wybrane = wKluczach(vynValue(parametry, QStringLiteral("_@PK_LIST")));
    if (TvynTable *cechy = vyn::views::Tabela(IDX("MI_PCC")); cechy && cechy->RecExists(wybrane))
        return Blad(iCECHY_WIELE, QString(), vynKmn::kmnInformacja);
    const auto ile = [&](const char *warunek) {
        return Tabela() ? Tabela()->RecordCount(wybrane + QStringLiteral(" AND ") + QLatin1String(warunek)) : 0;
    };
    if (ile("PRODUKT_KONCOWY <> 1") == 0)
        AppLog::AddIf(parametry, QStringLiteral("ZAKLADKA_PRODUKCJA"), QStringLiteral("1"));
    if (ile("PRODUKT_KONCOWY = 1") > 0)
        AppLog::AddIf(parametry, QStringLiteral("NIEREJESTRUJ_NUMERY_PARTII"), QStringLiteral("1"));
    if (ile("(KONTROLUJ_STAN = 0 OR REZERWACJA_PARTII = 0)") > 0)
        AppLog::AddIf(parametry, QStringLiteral("BLOKUJ_KJK"), QStringLiteral("1"));
    return formularz(IDX("MI_PRD_"), true, QStringLiteral("0"), parametry, wartosci, owner);
}

void LogPrd::wartosciKlonu(int klon, bool czesciowy, TAppMapa *wartosci)
{
    TAppMapa c;
    if (Tabela())
        Tabela()->SelectRecordPk(&c, QString::number(klon), true);
    if (vynValue(&c, kBazowy) == QString::number(klon))
        AppLog::AddIf(wartosci, kBazowy, QString::number(klon));
    if (czesciowy)
        return;
    for (const char *kolumna : kKolumnyKlonu)
        wartosci->try_emplace(QLatin1String(kolumna), vynValue(&c, QLatin1String(kolumna)));
    wartosci->try_emplace(QStringLiteral("NAZWA_FISKALNA"),
                          vynValue(&c, QStringLiteral("NAZWA")).left(kDlugoscNazwyFiskalnej));
}

int LogPrd::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const bool czesciowy = czesc(wartosci);
    if (const int p = prawo(czesciowy, "UPR_MSZ_MCZ_DDJ", "UPR_MGZ_ASR_EDC"); p <= 0)
        return p;
    TAppMapa zrodlo;
    if (Tabela())
        Tabela()->SelectRecordPk(&zrodlo, QString::number(id), true);
    if (vynValue(&zrodlo, kBazowy) != vynValue(&zrodlo, QStringLiteral("ID")))
        return Blad(iKLON_WARIANTU, QString(), vynKmn::kmnInformacja);
    if (vynIntValue(&zrodlo, kPoziomCechy, 1) > 0 && AppIF
        && AppIF->Kom(
               QStringLiteral("Wybrano klonowanie asortymentu oznaczonego cechą. Aby utworzyć nowy asortyment "
                              "oznaczony cechą, należy dodać nową wartość cechy w module 'Cechy asortymentu'. Ta "
                              "funkcja utworzy asortyment standardowy. Czy kontynuować?"),
               vynKmn::kmnZapytanie, 0)
            != vynKmn::odpTak)
        return 0;
    TAppMapa lokalneParametry, lokalneWartosci;
    TAppMapa *parametry = params ? params : &lokalneParametry;
    TAppMapa *rekord = wartosci ? wartosci : &lokalneWartosci;
    const QString klucz = QString::number(id);
    if (jednymOknem(parametry)) {
        const int k = wstawNowyRekord(klucz, parametry, rekord, owner);
        if (k > 0)
            SposobWyceny(k, id);
        return k;
    }
    return WTransakcji(*this, [&] {
        int k = czesciowy ? WstawRekordCzesci(rekord, parametry) : wstawNowyRekord(klucz, parametry, rekord, owner);
        if (k > 0) {
            TAppMapa we{{QStringLiteral("PI_ID_PRD"), klucz}};
            TAppMapa wy;
            k = KlonujProdukt(&we, owner, k, &wy);
        }
        if (k <= 0)
            return k;
        SposobWyceny(k, id);
        wartosciKlonu(k, czesciowy, rekord);
        (*parametry)[QStringLiteral("_@PK_VALUE")] = QString::number(k);
        const int wynik = formularz(IDX("MI_PRD"), true, klucz, parametry, rekord, owner);
        return wartosciCechy(wynik, wynik, parametry);
    });
}

int LogPrd::Usun(const QString &pk, TAppMapa *params)
{
    if (const int p = prawo(czesc(params), "UPR_MSZ_MCZ_USN", "UPR_MGZ_ASR_USW"); p <= 0)
        return p;
    return Tabela() ? AppLog::Usun(Tabela(), pk) : -1;
}

QString LogPrd::KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const
{
    QString czesciowy = vynValue(wartosci, kCzesc);
    if (czesciowy.isEmpty() && Tabela() && vyn::rtl::StrToIntDef(pk, 0) > 0)
        Tabela()->SelectFieldPk(czesciowy, kCzesc, pk);
    const bool czesciowa = czesciowy.trimmed() == QLatin1String("1");
    switch (polecenie) {
    case Polecenie::Dodaj: return QString::fromLatin1(czesciowa ? "UPR_MSZ_MCZ_DDJ" : "UPR_MGZ_ASR_EDC");
    case Polecenie::Edytuj: return QString::fromLatin1(czesciowa ? "UPR_MSZ_MCZ_EDC" : "UPR_MGZ_ASR_EDC");
    case Polecenie::Usun: return QString::fromLatin1(czesciowa ? "UPR_MSZ_MCZ_USN" : "UPR_MGZ_ASR_USW");
    default: return QString();
    }
}

void LogPrd::ZmienDbTech(TvynDbTech *dbt)
{
    TLog::ZmienDbTech(dbt);
    vyn::views::PrzeniesRekordy(kRekordy, dbt);
}

int LogPrd::SposobWyceny(int produkt, int zrodlo)
{
    TAppMapa we{{QStringLiteral("PI_PRD_ID"), QString::number(produkt)},
                {QStringLiteral("PI_PRD_ID_ZRODLO"), QString::number(zrodlo)}};
    return AppLog::SPExecute(IDX("SPI_P_PRD_CEW_DODAJ"), &we);
}

int LogPrd::IloscReceptur(const QString &produkt) const
{
    TvynTable *receptury = vyn::views::Tabela(IDX("MI_RCP"));
    bool liczba = false;
    const int klucz = produkt.trimmed().toInt(&liczba);
    if (!receptury || !liczba)
        return 0;
    const TAppMapa aktywne{{QStringLiteral("FK_PRD"), QString::number(klucz)},
                           {QStringLiteral("NIEAKTYWNY"), QStringLiteral("0")}};
    return qMax(0, receptury->RecordCount(receptury->MakeWhere(&aktywne, QString())));
}
