// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynTarvo_Fnn.h"

#include "uvynDbActionSupport.h"
#include "uvynDefinicje.h"
#include "uvynParametry.h"
#include "uvynPrezentacjaAkcja.h"

namespace {

const vynPoleDef kFinanse[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_FNN_ID,", " AUTOINCREMENT,"},
    {"FK_RKB", " D_IDN", " OPIS=FK_RKB,", ""},
    {"FK_DKM", " D_ID", " OPIS=FK_DKM,", ""},
    {"FK_DEW_", " D_IDN", " OPIS=FK_DEW_,", ""},
    {"KIERUNEK", " D_STATUS", " OPIS=KIERUNEK,", ""},
    {"DATA_WYSTAWIENIA", " D_DATA", " OPIS=DATA_WYSTAWIENIA,", ""},
    {"NUMER", " D_ID", " OPIS=NUMER,", ""},
    {"SERIA", " D_SERIA", " OPIS=SERIA,", ""},
    {"KOD", " D_KOD", " OPIS=KOD,", ""},
    {"NUMER_OBCY", " D_UWAGI", " OPIS=NUMER_OBCY,", ""},
    {"STATUS", " D_STATUS", " OPIS=STATUS,", ""},
    {"GRUPA", " D_GRUPA", " OPIS=GRUPA,", ""},
    {"KWOTA", " D_KWOTA", " OPIS=KWOTA, REPOSITORY=cxerKwota", ""},
    {"FK_KNT", " D_ID", " OPIS=FK_KNT,", ""},
    {"FK_RBN_", " D_IDN", " OPIS=FK_RBN_,", ""},
    {"ZALICZKA", " D_BOOL", " OPIS=ZALICZKA", ""},
    {"BUFOR", " D_BOOL", " OPIS=BUFOR,", ""},
    {"UWAGI", " D_UWAGI", " OPIS=UWAGI,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"RD_SUMA_WPLAT", " D_KWOTA", " OPIS=RD_SUMA_WPLAT, REPOSITORY=cxerKwota", ""},
    {"FK_WLT", " D_ID", " OPIS=FK_WLT,", ""},
    {"WALUTA_KURS", " D_KURS_WALUTY", " OPIS=WALUTA_KURS, REPOSITORY=cxerKursWaluty", ""},
    {"RD_WALUTA_WARTOSC", " D_KWOTA", " OPIS=RD_WALUTA_WARTOSC, REPOSITORY=cxerKwota", ""},
    {"WALUTA_DATA_KURSU", " D_DATA", " OPIS=WALUTA_DATA_KURSU,", ""},
    {"FK_TKR", " D_ID", " OPIS=FK_TKR,", ""},
    {"NOWY", " D_BOOL", " OPIS=NOWY,", ""},
    {"FK_KSJ", " D_IDN", " OPIS=FK_KSJ,", ""},
};

const vynPoleDef kRaportyKb[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_RKB_ID,", " AUTOINCREMENT,"},
    {"FK_RBN", " D_ID", " OPIS=FK_RBN,", ""},
    {"FK_DKM", " D_ID", " OPIS=FK_DKM,", ""},
    {"DATA_WYSTAWIENIA", " D_DATA", " OPIS=DATA_WYSTAWIENIA,", ""},
    {"NUMER", " D_ID", " OPIS=NUMER,", ""},
    {"SERIA", " D_SERIA", " OPIS=SERIA,", ""},
    {"KOD", " D_KOD", " OPIS=KOD,", ""},
    {"NUMER_OBCY", " D_EXTRA_M", " OPIS=NUMER_OBCY,", ""},
    {"SALDO_BO", " D_KWOTA_U", " OPIS=SALDO_BO, REPOSITORY=cxerKwota", ""},
    {"OBROTY_PLUS", " D_KWOTA", " OPIS=OBROTY_PLUS, REPOSITORY=cxerKwota", ""},
    {"OBROTY_MINUS", " D_KWOTA", " OPIS=OBROTY_MINUS, REPOSITORY=cxerKwota", ""},
    {"SALDO_BZ", " D_KWOTA_U", " OPIS=SALDO_BZ, REPOSITORY=cxerKwota", ""},
    {"DATA_ZAMKNIECIA", " D_DATA", " OPIS=DATA_ZAMKNIECIA,", ""},
    {"STATUS", " D_BOOL", " OPIS=STATUS,", ""},
    {"RD_DATA_ZAMKNIECIA_POPRZ", " D_DATA", " OPIS=RD_DATA_ZAMKNIECIA_POPRZ,", ""},
    {"UWAGI", " D_UWAGI", " OPIS=UWAGI,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
};

const vynPoleDef kRachunkiBankowe[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_RBN_ID,", " AUTOINCREMENT,"},
    {"REJESTR", " D_BOOL", " OPIS=REJESTR,", ""},
    {"FK_BNK", " D_ID", " OPIS=FK_BNK,", ""},
    {"FK_KNT", " D_ID", " OPIS=FK_KNT,", ""},
    {"FK_DKM", " D_ID", " OPIS=FK_DKM,", ""},
    {"FK_WLT", " D_ID", " OPIS=FK_WLT,", ""},
    {"RODZAJ", " D_STATUS", " OPIS=Rodzaj,", ""},
    {"KOD", " D_KOD", " OPIS=Kod,", ""},
    {"SERIA", " D_SERIA", " OPIS=Seria,", ""},
    {"NAZWA", " D_NAZWA", " OPIS=Nazwa,", ""},
    {"NR_RACHUNKU", " D_EXTRA_L", " OPIS=Numer rachunku,", ""},
    {"SALDO_BO", " D_KWOTA_U", " OPIS=Bilans otwarcia, REPOSITORY=cxerKwota", ""},
    {"SALDO_BZ", " D_KWOTA_U", " OPIS=Saldo, REPOSITORY=cxerKwota", ""},
    {"OKRES_RAPORTOW", " D_STATUS", " OPIS=Okres raportów,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"SYSTEMOWY", " D_STATUS", " OPIS=SYSTEMOWY,", ""},
    {"WYDRUK", " D_BOOL", " OPIS=WYDRUK,", ""},
};

const vynPoleDef kWaluty[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_WLT_ID, REPOSITORY=erFrTextEdit, ", " AUTOINCREMENT,"},
    {"KOD", " D_KOD_WALUTY", " OPIS=KOD, REPOSITORY=erFrTextEdit,", ""},
    {"KRAJ", " D_EXTRA_M", " OPIS=KRAJ, REPOSITORY=erFrTextEdit,", ""},
    {"OPIS", " D_EXTRA_L", " OPIS=OPIS, REPOSITORY=erFrMemo,", ""},
    {"PODSTAWOWA", " D_BOOL", " OPIS=PODSTAWOWA,", ""},
    {"SYSTEMOWY", " D_BOOL", " OPIS=SYSTEMOWY,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
};

const vynPolaczenieDef kWplatyPolaczenia[] = {
    {"DOKUMENTY", "FINANSE", "JOIN"},
    {"RAPORTY_KB", "FINANSE", "JOIN"},
    {"RACHUNKI_BANKOWE", "RAPORTY_KB", "JOIN"},
    {"WALUTY", "RACHUNKI_BANKOWE", "JOIN"},
    {"DOKUMENTY_EWIDENCJA", "FINANSE", "LEFT JOIN"},
};

const vynPoleDef kWplatyPola[] = {
    {"KWOTA_PREZENTACJA", nullptr, "TYP=FT_FLOAT", "POLE_DODATKOWE", "FNN.KWOTA * DKM.KIERUNEK"},
    {"KWOTA_PLN_PREZENTACJA", nullptr, "TYP=FT_FLOAT", "POLE_DODATKOWE", "FNN.RD_WALUTA_WARTOSC * DKM.KIERUNEK"},
};

const vynWpisDef kWplatyKontrahentow[] = {
    {"FINANSE", "KOD", "WIDTH=100, OPIS=Kod"},
    {"FINANSE", "SERIA", "WIDTH=100, OPIS=Seria"},
    {"FINANSE", "DATA_WYSTAWIENIA", "WIDTH=100, OPIS=Data wystawienia"},
    {"FINANSE", "NUMER_OBCY", "WIDTH=200, OPIS=Tytułem"},
    {"V_KNT_WPLATY_FRAMEWORK", "KWOTA_PREZENTACJA", "WIDTH=100, OPIS=Wartość, REPOSITORY=cxerKwota"},
    {"WALUTY", "KOD", "WIDTH=100, OPIS=Waluta, ALIAS=WLT_KOD"},
    {"V_KNT_WPLATY_FRAMEWORK", "KWOTA_PLN_PREZENTACJA", "WIDTH=100, OPIS=Wartość w PLN, REPOSITORY=cxerKwota", "SUM"},
    {"FINANSE", "WALUTA_KURS", "WIDTH=100, OPIS=Kurs"},
    {"FINANSE", "WALUTA_DATA_KURSU", "WIDTH=100, OPIS=Data kursu"},
    {"FINANSE", "UWAGI", "WIDTH=100, OPIS=Uwagi"},
};

const vynDomyslnaDef kWplatyDomyslne[] = {
    {"VIEW", "V_KNT_WPLATY_FRAMEWORK"}, {"PARAM_SET", "WPLATY_KONTRAHENTOW"},
    {"CONNECT_NAME", "MAIN"},           {"FRAME_NAME", "FR_WPLATY_KONTRAHENTOW"},
    {"GUI", "DEV_EXPRESS_GRID"},        {"GRID_ORDER_BY", "DATA_WYSTAWIENIA=DESC:"},
};

}   // namespace

TvynTarvo_Fnn::TvynTarvo_Fnn(TvynInterface *registry)
{
    vynZbudujTabele(registry,
                    {"FINANSE", "FNN", kFinanse, "DOKUMENTY=FK_DKM,RAPORTY_KB=FK_RKB,DOKUMENTY_EWIDENCJA=FK_DEW_"});
    vynZbudujTabele(registry, {"RAPORTY_KB", "RKB", kRaportyKb, "RACHUNKI_BANKOWE=FK_RBN"});
    vynZbudujTabele(registry, {"RACHUNKI_BANKOWE", "RBN", kRachunkiBankowe, "WALUTY=FK_WLT"});
    vynZbudujTabele(registry, {"WALUTY", "WLT", kWaluty});
    vynZbudujWidok(registry, {"V_KNT_WPLATY_FRAMEWORK", kWplatyPolaczenia, kWplatyPola});
    vynZbudujZestaw(registry, vynZestawDef{"WPLATY_KONTRAHENTOW", kWplatyKontrahentow});
    if (registry)
        vyn::domain::zarejestruj<TvynTarvo_Fnn_Wplaty_Kontrahenci>(
            registry, QStringLiteral("TARVO_PREZENTACJA_WPLATY_KONTRAHENCI"));
}

TvynTarvo_Fnn_Wplaty_Kontrahenci::TvynTarvo_Fnn_Wplaty_Kontrahenci()
    : TvynAction(QStringLiteral("TARVO_PREZENTACJA_WPLATY_KONTRAHENCI"))
{}

QVariant TvynTarvo_Fnn_Wplaty_Kontrahenci::Action(TvynParametry *p)
{
    if (p)
        p->Ins(QStringLiteral("INI_PATH"), vynFolderUstawienUzytkownika());
    vynUruchomPrezentacje(IF, p, kWplatyDomyslne);
    return QVariant();
}
