// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses of a contractor: a new one from the contractor's list through the form (all three
// flags ticked, the owner preset) to the saved row; a clone with its source's columns and a new key;
// an edit with every control enabled; a country typed freely; an address without owner; the list's
// "AKTYWNY"/"DOSTAWA" conditions; a flag cleared drops the row at the next refresh; the delivery
// address picker standing on and returning the chosen key; the edit of several rows refused.

#include "CtcTestSupport.h"
#include "GridTableView.h"
#include "uLogAdr.h"
#include "ufmAdrLst.h"
#include "ufrAdrEdc.h"
#include "uvynFormularz.h"
#include "uxfrLista.h"

#include <QToolButton>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>

using namespace ctc_test;

namespace {

QString adres(const QString &knt, const QString &nazwa, int aktywny, int dostawa)
{
    const QString id = nastepny("G_ADR_ID");
    wykonaj(QStringLiteral("INSERT INTO ADRESY (ID, FK_ADR_KNT, NAZWA, AKTYWNY, DOMYSLNY, DOSTAWA) "
                           "VALUES (%1, %2, '%3', %4, 0, %5)")
                .arg(id, knt, nazwa)
                .arg(aktywny)
                .arg(dostawa));
    return id;
}

// The names the list shows, sorted.
QStringList nazwyAdresow(TxfmListaBazowa &lista)
{
    return posortowane(lista, "NAZWA");
}

QString tekstPola(TfrAdrEdc &f, const char *nazwa)
{
    auto *e = qobject_cast<vyn::widgets::EditorWidget *>(f.pole(nazwa));
    return e ? e->value().toString() : QString();
}

bool zaznaczony(TfrAdrEdc &f, const char *nazwa)
{
    return vyn::views::Zaznaczony(qobject_cast<vyn::widgets::CheckBoxEdit *>(f.pole(nazwa)));
}

// The form's editors in the order the Tab key visits them from the first.
QStringList kolejnoscTab(TfrAdrEdc &f)
{
    const QStringList nazwy{"edNazwa", "edNazwa2",  "edKod_Pocztowy", "edMiasto",  "edAdres", "cbKraj",
                            "edTel",   "ckAktywny", "ckDomyslny",     "ckDostawa", "meUwagi", "edFk_Knt"};
    QStringList wynik;
    QWidget *w = f.pole("edNazwa");
    for (int krok = 0; w && krok < 500; ++krok, w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        for (QWidget *p = w; p && p != &f; p = p->parentWidget())
            if (nazwy.contains(p->objectName())) {
                if (!wynik.contains(p->objectName()))
                    wynik << p->objectName();
                break;
            }
    }
    return wynik;
}

class Adresy : public Crm
{
protected:
    void SetUp() override { rodzic.resize(900, 500); }
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }

    TfmAdrLst *lista(const QString &knt, TAppMapa dalsze = {})
    {
        dalsze.emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · ADRESY · "));
        return listaZalezna<TfmAdrLst>("MI_ADR", "MI_ADR", "FK_ADR_KNT", knt, rodzic, std::move(dalsze));
    }

    QWidget rodzic;
    ModalDriver driver;
};

// From the contractor's tab: add, fill in, save; the row with the owner and the three flags.
TEST_F(Adresy, NowyAdresZListyKontrahenta)
{
    const QString knt = kontrahent(QStringLiteral("ADRL-NOWY"));
    std::unique_ptr<TfmAdrLst> l(lista(knt));
    ASSERT_NE(l, nullptr);
    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrAdrEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY ADRES · "));
        for (const char *k : {"edNazwa", "edMiasto", "cbKraj", "meUwagi"})
            EXPECT_TRUE(tekstPola(*f, k).isEmpty()) << k;
        for (const char *k : {"ckAktywny", "ckDomyslny", "ckDostawa"})
            EXPECT_TRUE(zaznaczony(*f, k)) << k;
        EXPECT_TRUE(f->pole("edFk_Knt")->isHidden());
        EXPECT_EQ(kolejnoscTab(*f),
                  (QStringList{"edNazwa", "edNazwa2", "edKod_Pocztowy", "edMiasto", "edAdres", "cbKraj", "edTel",
                               "ckAktywny", "ckDomyslny", "ckDostawa", "meUwagi"}));
        QComboBox *kraj = ctc_test::lista(f->pole("cbKraj"));
        ASSERT_NE(kraj, nullptr);
        EXPECT_EQ(kraj->count(), 0);
        kraj->setEditText(QStringLiteral("Wyspy Owcze"));
        qobject_cast<vyn::widgets::EditorWidget *>(f->pole("edNazwa"))->setValue(QStringLiteral("Magazyn główny"));
        obraz(w, "adr_edc_nowy");
    });
    driver.type(QStringLiteral("edMiasto"), QStringLiteral("Torshavn")).press(QStringLiteral("btZatwierdz"));
    l->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(nazwyAdresow(*l), QStringList{QStringLiteral("Magazyn główny")});
    EXPECT_EQ(tekst(QStringLiteral("SELECT AKTYWNY || DOMYSLNY || DOSTAWA || '|' || KRAJ || '|' || MIASTO FROM ADRESY "
                                   "WHERE FK_ADR_KNT = %1")
                        .arg(knt)),
              QStringLiteral("111|Wyspy Owcze|Torshavn"));
    obraz(&rodzic, "adr_lst");
}

// A clone takes every column of its source, the owner included, and a new key; an edit shows its
// own title with every control enabled.
TEST_F(Adresy, KlonIEdycja)
{
    const QString knt = kontrahent(QStringLiteral("ADRL-KLON"));
    const QString zrodlo = adres(knt, QStringLiteral("Zrodlo"), 1, 0);
    wykonaj(QStringLiteral("UPDATE ADRESY SET MIASTO = 'Gdynia', KRAJ = 'Polska', UWAGI = 'brama 2' WHERE ID = %1")
                .arg(zrodlo));
    LogAdr &adr = logika<LogAdr>("MI_ADR");
    const QString nowy = QString::number(nastepny("G_ADR_ID").toInt() + 1);
    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrAdrEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY ADRES · "));
        EXPECT_EQ(tekstPola(*f, "edMiasto"), QStringLiteral("Gdynia"));
        EXPECT_EQ(tekstPola(*f, "cbKraj"), QStringLiteral("Polska"));
        EXPECT_TRUE(zaznaczony(*f, "ckAktywny"));
        EXPECT_FALSE(zaznaczony(*f, "ckDostawa"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci{{QStringLiteral("FK_ADR_KNT"), knt}};
    EXPECT_GT(adr.Klonuj(zrodlo.toInt(), &params, &wartosci, &rodzic), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_ADR_KNT || '|' || NAZWA || '|' || MIASTO || '|' || KRAJ || '|' || UWAGI "
                                   "|| '|' || AKTYWNY || DOSTAWA FROM ADRESY WHERE ID = %1")
                        .arg(nowy)),
              knt + QStringLiteral("|Zrodlo|Gdynia|Polska|brama 2|10"));

    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrAdrEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA ADRESU · "));
        for (const char *k : {"edNazwa", "edNazwa2", "edKod_Pocztowy", "edMiasto", "edAdres", "cbKraj", "edTel",
                              "ckAktywny", "ckDomyslny", "ckDostawa", "meUwagi"})
            EXPECT_TRUE(f->pole(k)->isEnabled()) << k;
    });
    driver.type(QStringLiteral("edTel"), QStringLiteral("58 000 00 00")).press(QStringLiteral("btZatwierdz"));
    EXPECT_GT(adr.Edytuj(zrodlo.toInt(), &params, &wartosci, &rodzic), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT TEL FROM ADRESY WHERE ID = %1").arg(zrodlo)),
              QStringLiteral("58 000 00 00"));
}

// Without an owner in the values the address keeps owner 0; empty texts save.
TEST_F(Adresy, BezWlasciciela)
{
    const QString nowy = QString::number(nastepny("G_ADR_ID").toInt() + 1);
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    EXPECT_GT(logika<LogAdr>("MI_ADR").Dodaj(&params, &wartosci, &rodzic), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT FK_ADR_KNT || '|' || COALESCE(NAZWA, '') FROM ADRESY WHERE ID = %1").arg(nowy)),
        QStringLiteral("0|"));
}

TEST_F(Adresy, WarunkiAktywnyIDostawa)
{
    const QString knt = kontrahent(QStringLiteral("ADRL-WAR"));
    adres(knt, QStringLiteral("A1D1"), 1, 1);
    adres(knt, QStringLiteral("A1D0"), 1, 0);
    adres(knt, QStringLiteral("A0D1"), 0, 1);
    adres(knt, QStringLiteral("A0D0"), 0, 0);
    const QStringList wszystkie{QStringLiteral("A0D0"), QStringLiteral("A0D1"), QStringLiteral("A1D0"),
                                QStringLiteral("A1D1")};
    const struct
    {
        const char *opis;
        TAppMapa params;
        QStringList oczekiwane;
    } przypadki[] = {
        {"active only", {{"AKTYWNY", "1"}}, {"A1D0", "A1D1"}},
        {"delivery only", {{"DOSTAWA", "1"}}, {"A0D1", "A1D1"}},
        {"both", {{"AKTYWNY", "1"}, {"DOSTAWA", "1"}}, {"A1D1"}},
        {"none given", {}, wszystkie},
        {"0", {{"AKTYWNY", "0"}, {"DOSTAWA", "0"}}, wszystkie},
        {"true", {{"AKTYWNY", "true"}}, wszystkie},
        {"leading blank", {{"DOSTAWA", " 1"}}, wszystkie},
    };
    for (const auto &p : przypadki) {
        std::unique_ptr<TfmAdrLst> l(lista(knt, p.params));
        ASSERT_NE(l, nullptr) << p.opis;
        EXPECT_EQ(nazwyAdresow(*l), p.oczekiwane) << p.opis;
    }
}

// A flag cleared in the form drops the address from a list restricted by it at the next refresh.
TEST_F(Adresy, FlagaZdjetaUsuwaZListy)
{
    const QString knt = kontrahent(QStringLiteral("ADRL-FLAGA"));
    const QString id = adres(knt, QStringLiteral("Dostawy"), 1, 1);
    std::unique_ptr<TfmAdrLst> l(lista(knt, {{QStringLiteral("DOSTAWA"), QStringLiteral("1")}}));
    EXPECT_EQ(nazwyAdresow(*l), QStringList{QStringLiteral("Dostawy")});
    driver.then([](QWidget *w) {
        auto *f = qobject_cast<TfrAdrEdc *>(w);
        ASSERT_NE(f, nullptr);
        vyn::views::Zaznacz(qobject_cast<vyn::widgets::CheckBoxEdit *>(f->pole("ckDostawa")), false);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    l->Refresh(id.toInt());
    l->sbEdytuj->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT DOSTAWA FROM ADRESY WHERE ID = %1").arg(id)), QStringLiteral("0"));
    EXPECT_TRUE(nazwyAdresow(*l).isEmpty());
}

// The delivery-address picker of other modules: a list window in selection mode standing on
// _@LOCATE, returning the chosen key; an edit of several rows refused.
TEST_F(Adresy, WyborAdresuDostawyIEdycjaWielu)
{
    const QString knt = kontrahent(QStringLiteral("ADRL-WYBOR"));
    adres(knt, QStringLiteral("Pierwszy"), 1, 1);
    const QString drugi = adres(knt, QStringLiteral("Drugi"), 1, 1);
    adres(knt, QStringLiteral("Nieaktywny"), 0, 1);
    const int n = IDX("MI_ADR");
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ADR_KNT")},
                    {QStringLiteral("_@FK_VALUE"), knt},
                    {QStringLiteral("_@LOCATE"), drugi},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ADRES DOSTAWY · ")},
                    {QStringLiteral("AKTYWNY"), QStringLiteral("1")},
                    {QStringLiteral("DOSTAWA"), QStringLiteral("1")}};
    driver.then([&](QWidget *w) {
        auto *okno = qobject_cast<TxfrLista *>(w);
        ASSERT_NE(okno, nullptr);
        auto *l = w->findChild<TfmAdrLst *>();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · WYBIERZ ADRES DOSTAWY · "));
        EXPECT_EQ(nazwyAdresow(*l), (QStringList{QStringLiteral("Drugi"), QStringLiteral("Pierwszy")}));
        l->Refresh(drugi.toInt());
        EXPECT_EQ(l->BiezaceId(), drugi.toInt());
    });
    driver.press(QStringLiteral("btWybierz"));
    EXPECT_EQ(AppIF->ListWindows.Val(n)(true, n, n, &params, &rodzic), drugi.toInt());
    EXPECT_EQ(driver.pending(), 0);

    std::unique_ptr<TfmAdrLst> l(lista(knt));
    nazwyAdresow(*l);
    zaznaczWszystkie(*l);
    komunikaty.clear();
    l->EditRecord();
    EXPECT_EQ(komunikaty.lastText(), kEdycjaWielu);
}

// The walk from the contractors list: its "Adresy" tab follows the contractor under the cursor, and
// an address added there is saved for that contractor and listed.
TEST_F(Adresy, ZZakladkiListyKontrahentow)
{
    // Every carer's contractors listed, the fixture's own among them.
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ"));
    const QString knt = kontrahent(QStringLiteral("ADRL-TAB"));
    adres(knt, QStringLiteral("Siedziba"), 1, 0);
    std::unique_ptr<TfmKntLst> kontrahenci = listaKontrahentow(knt, rodzic);
    ASSERT_NE(kontrahenci, nullptr);
    ASSERT_EQ(kontrahenci->BiezaceId(), knt.toInt());
    auto *l = listaZakladki<TfmAdrLst>(*kontrahenci, kontrahenci->tsAdr);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(nazwyAdresow(*l), QStringList{QStringLiteral("Siedziba")});
    driver.type(QStringLiteral("edNazwa"), QStringLiteral("Oddzial")).press(QStringLiteral("btZatwierdz"));
    l->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(nazwyAdresow(*l), (QStringList{QStringLiteral("Oddzial"), QStringLiteral("Siedziba")}));
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_ADR_KNT FROM ADRESY WHERE NAZWA = 'Oddzial'")), knt);
}

}   // namespace
