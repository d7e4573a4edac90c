// SPDX-License-Identifier: GPL-3.0-or-later
// The document header edit form on the test program's database: its registration as the editor of
// the register, the defaults and look-up lists of a new document, the values it hands to the save
// and the save itself through the register's logic object (new, edited, refused).

#include "Convert.h"
#include "DewTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "LogBezPraw.h"
#include "dialogs/UnansweredDialogs.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "ufrDewEdc.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDate>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace dew_test;
namespace w = vyn::widgets;

namespace {

class FormaNaglowka : public Rejestr
{
protected:
    static void SetUpTestSuite()
    {
        Rejestr::SetUpTestSuite();
        for (const char *stala :
             {"KNT_NIEOKRESLONY", "WLT_PODSTAWOWA", "TKR_SYSTEMOWY", "MGZ_GLOWNY", "TRS_ND", "WLT_EURO"})
            AppData->Systemowe()[QLatin1String(stala)] =
                wartosc(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala)))
                    .toString();
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                               "VALUES (901, 'M901', 'M9', 0, 'Drugi', 0, 0) MATCHING (ID)"));
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                               "VALUES (902, 'M902', 'M8', 0, 'Trzeci', 0, 0) MATCHING (ID)"));
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("901");
        AppData->Data = QDateTime(QDate(2025, 3, 10), QTime(0, 0));
    }
    // The form's own right tests: a user who saves warehouse and purchase documents and holds no
    // other right unless a test gives it.
    void SetUp() override
    {
        m_prawa = std::make_unique<vyn::test::PrawaNaCzas>(
            QStringLiteral("UPR_MGZ_DST,UPR_MGZ_WDN,UPR_MGZ_ZKP_DDW,UPR_MGZ_ZKP_EDC"));
    }
    void TearDown() override
    {
        m_forma.reset();
        m_prawa.reset();
    }

    TfrDewEdc &otworz(bool edycja, const QString &id, const QString &rodzaj = QString())
    {
        m_params.clear();
        if (!rodzaj.isEmpty())
            m_params[QStringLiteral("FK_DKM")] = rodzaj;
        m_forma = forma<TfrDewEdc>(IDX("MI_DEW"), edycja, id, &m_wartosci, &m_params);
        return *m_forma;
    }
    TAppMapa zapis()
    {
        TAppMapa m;
        m_forma->WczytajWartosci(&m);
        return m;
    }
    static int zatwierdz(TfrDewEdc &f)
    {
        f.btZatwierdz->click();
        return f.JakiWynik();
    }
    static QStringList pozycje(QWidget *lista)
    {
        QStringList p;
        const auto *combo = qobject_cast<QComboBox *>(static_cast<w::ComboBoxEdit *>(lista)->inputWidget());
        for (int i = 0; i < combo->count(); ++i)
            p << combo->itemText(i);
        return p;
    }

    TAppMapa m_wartosci, m_params;
    std::unique_ptr<TfrDewEdc> m_forma;
    std::unique_ptr<vyn::test::PrawaNaCzas> m_prawa;
};

TEST_F(FormaNaglowka, ZarejestrowanaJakoEdycjaRejestru)
{
    EXPECT_TRUE(AppIF->Edits.Exs(IDX("MI_DEW")));
}

// The tabs, the groups the steps move and show, the start states and the week list.
TEST_F(FormaNaglowka, UkladINazwy)
{
    TfrDewEdc &f = otworz(false, QStringLiteral("0"));
    const QStringList zakladki{"Szczegóły", "Dane kontrahenta", "Rozrachunki", "Intrastat", "Uwagi"};
    ASSERT_EQ(f.lcgTabs->count(), zakladki.size());
    for (int i = 0; i < zakladki.size(); ++i)
        EXPECT_EQ(static_cast<w::LayoutGroup *>(f.lcgTabs->item(i))->caption(), zakladki[i]);
    for (const char *n : {"lcgDokument_Obcy",
                          "lcgKontrahent",
                          "lcgCennik",
                          "lcgWaluta",
                          "lcgKurs",
                          "lcgPlatnosc",
                          "lcgMagazyn",
                          "lcgDokument_Korygowany",
                          "lcgOpakowania",
                          "lcgTermin_Realizacji",
                          "lcgTransport",
                          "lcgKontrahent1",
                          "lcgKontrahent2",
                          "lcgDostawa",
                          "lcgAlert",
                          "lciData_Ewidencji",
                          "lciTermin_Realizacji",
                          "lciTydzien_Produkcyjny",
                          "lciEuro",
                          "lciIew_DataWywozu",
                          "lciRezerwacja",
                          "lciKnt2",
                          "lciKalendarz"})
        EXPECT_NE(f.Element(QLatin1String(n)), nullptr) << n;
    EXPECT_EQ(f.btKurs->text(), u"Wprowadź kurs");
    EXPECT_EQ(f.btPokazKursy->text(), u"Pokaż kursy");
    auto *alert = f.findChild<QLabel *>(QStringLiteral("laAlert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), u"Nieaktualny kurs waluty");
    EXPECT_TRUE(alert->font().bold());
    EXPECT_FALSE(f.Widoczny(QStringLiteral("lcgAlert")));
    EXPECT_TRUE(f.findChild<w::LayoutGroup *>(QStringLiteral("lcgAlert"))->isAncestorOf(f.btKurs));
    for (const char *n : {"lciRezerwacja", "lcgCeny_Zakupu", "lciKnt2", "lciKalendarz"})
        EXPECT_FALSE(f.Widoczny(QLatin1String(n))) << n;
    EXPECT_TRUE(f.Widoczny(QStringLiteral("lcgTabs")));
    const QStringList tygodnie = pozycje(f.Kontrolka(QStringLiteral("cbTydzien_Produkcyjny")));
    ASSERT_EQ(tygodnie.size(), 53);
    EXPECT_EQ(tygodnie.front(), u"1");
    EXPECT_EQ(tygodnie.back(), u"53");
}

// A new document without values: the current warehouse, left out of the target list; the
// unspecified contractor, the base currency; the return date 60 days on.
TEST_F(FormaNaglowka, NowyDokumentDomyslne)
{
    TfrDewEdc &f = otworz(false, QStringLiteral("0"));
    obraz(&f, "dew_przyjecie");
    EXPECT_EQ(f.laFk_Mgz->value().toString(), u"901");
    const QStringList cele = pozycje(f.Kontrolka(QStringLiteral("cbFk_Mgz")));
    EXPECT_FALSE(cele.contains(QStringLiteral("M901")));
    EXPECT_TRUE(cele.contains(QStringLiteral("M902")));
    const TAppMapa m = zapis();
    EXPECT_EQ(m.at(QStringLiteral("FK_MGZ")), u"901");
    EXPECT_EQ(m.at(QStringLiteral("FK_KNT")), AppData->Systemowe().at(QStringLiteral("KNT_NIEOKRESLONY")));
    EXPECT_EQ(m.at(QStringLiteral("FK_WLT")), AppData->Systemowe().at(QStringLiteral("WLT_PODSTAWOWA")));
    EXPECT_EQ(m.at(QStringLiteral("EDYCJA")), u"1");
    EXPECT_TRUE(m.at(QStringLiteral("DATA_ZWROTU")).startsWith(QDate::currentDate().addDays(60).toString(Qt::ISODate)))
        << m.at(QStringLiteral("DATA_ZWROTU")).toStdString();
}

// The price-list combo's first item by the kind's sale prices, for a user without the right.
TEST_F(FormaNaglowka, PierwszaPozycjaCennika)
{
    struct Przypadek
    {
        const char *ceny;
        const char *pierwsza;
    };
    for (const Przypadek &p : {Przypadek{"-1", "NIE DOTYCZY"}, Przypadek{"1", "SPECYFIKACJA ILOŚCIOWA"},
                               Przypadek{"2", "SPECYFIKACJA ILOŚCIOWA"}}) {
        SCOPED_TRACE(p.ceny);
        const QString dkm = nowyRodzaj({QStringLiteral("CENY_SPRZEDAZY = ") + QLatin1String(p.ceny)});
        TfrDewEdc &f = otworz(false, QStringLiteral("0"), dkm);
        EXPECT_EQ(pozycje(f.Kontrolka(QStringLiteral("cbFk_Cnn_"))), QStringList{QString::fromUtf8(p.pierwsza)});
    }
}

// The map handed to the save: no price list, empty optional keys as the null marker, no FK_KSJ,
// the remarks of the "Uwagi" tab, the second contractor's code, the hidden groups' columns.
TEST_F(FormaNaglowka, WartosciDoZapisu)
{
    TfrDewEdc &f = otworz(false, QStringLiteral("0"));
    f.meUwagi2->setValue(QStringLiteral("uwagi z zakładki"));
    w::LayoutGroup::setItemVisible(&f, QStringLiteral("lcgMagazyn"), false);
    w::LayoutGroup::setItemVisible(&f, QStringLiteral("lcgTermin_Realizacji"), false);
    const TAppMapa m = zapis();
    EXPECT_FALSE(m.count(QStringLiteral("FK_CNN_")));
    EXPECT_FALSE(m.count(QStringLiteral("FK_KSJ")));
    EXPECT_FALSE(m.count(QStringLiteral("FK_MGZ_DOCELOWY_")));
    EXPECT_EQ(m.at(QStringLiteral("TERMIN_REALIZACJI")), u"_@NULL");
    EXPECT_EQ(m.at(QStringLiteral("FK_DEW_ADR")), u"_@NULL");
    EXPECT_EQ(m.at(QStringLiteral("FK_DEW_PRC")), u"_@NULL");
    EXPECT_EQ(m.at(QStringLiteral("UWAGI")), QStringLiteral("uwagi z zakładki"));
    EXPECT_TRUE(m.count(QStringLiteral("KNT2_KOD")));
    EXPECT_EQ(m.at(QStringLiteral("NIP_KRAJ")), QString());
}

// Confirmed: one new row with the form's values, numbered by the save; the key returned.
// Edited and confirmed: the same row, its number kept.
TEST_F(FormaNaglowka, ZapisNowegoIEdycja)
{
    const QString dkm = nowyRodzaj();
    TfrDewEdc &f = otworz(false, QStringLiteral("0"), dkm);
    static_cast<w::TextEdit *>(f.Kontrolka(QStringLiteral("edKnt_Nazwa")))->setValue(QStringLiteral("Odbiorca X"));
    const int id = zatwierdz(f);
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(ileNaglowkow(dkm), 1);
    const QString wiersz = QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + QString::number(id);
    EXPECT_EQ(wartosc(wiersz.arg(QStringLiteral("KNT_NAZWA"))).toString(), u"Odbiorca X");
    EXPECT_EQ(wartosc(wiersz.arg(QStringLiteral("EDYCJA"))).toInt(), 1);
    const QString kod = wartosc(wiersz.arg(QStringLiteral("KOD"))).toString();
    EXPECT_FALSE(kod.isEmpty());
    EXPECT_EQ(wartosc(wiersz.arg(QStringLiteral("FK_MGZ"))).toInt(), 901);
    EXPECT_TRUE(wartosc(wiersz.arg(QStringLiteral("FK_DEW_ADR"))).isNull());

    TfrDewEdc &e = otworz(true, QString::number(id));
    for (const char *n :
         {"dtKwl_Z_Dnia", "edFk_Dew_Korygowany", "ckDkm_Aktualizacja_Cen_Zakupu", "cbFk_Cnn_", "edKnt_Kod"})
        EXPECT_FALSE(e.Kontrolka(QLatin1String(n))->isEnabled()) << n;
    EXPECT_EQ(static_cast<w::TextEdit *>(e.Kontrolka(QStringLiteral("edKnt_Nazwa")))->value().toString(),
              u"Odbiorca X");
    static_cast<w::TextEdit *>(e.Kontrolka(QStringLiteral("edKnt_Nazwa")))->setValue(QStringLiteral("Odbiorca Y"));
    EXPECT_EQ(zatwierdz(e), id) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(ileNaglowkow(dkm), 1);
    EXPECT_EQ(wartosc(wiersz.arg(QStringLiteral("KNT_NAZWA"))).toString(), u"Odbiorca Y");
    EXPECT_EQ(wartosc(wiersz.arg(QStringLiteral("KOD"))).toString(), kod);
}

// A kind that needs the outside document's number: the refusal once, the focus on its control, the
// form open, no row.
TEST_F(FormaNaglowka, BrakDokumentuObcego)
{
    const QString dkm = nowyRodzaj({QStringLiteral("DOKUMENT_OBCY_STATUS = 2")});
    TfrDewEdc &f = otworz(false, QStringLiteral("0"), dkm);
    komunikaty.clear();
    EXPECT_LE(zatwierdz(f), 0);
    EXPECT_EQ(ileNaglowkow(dkm), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Pole 'Dokument obcy' nie może być puste."));
    QWidget *kontrolka = f.Kontrolka(QStringLiteral("edDokument_Kod"));
    QWidget *fokus = f.focusWidget();
    EXPECT_TRUE(fokus && (fokus == kontrolka || kontrolka->isAncestorOf(fokus)))
        << (fokus ? fokus->objectName().toStdString() : "none");
}

}   // namespace

namespace {

QString tytul(const TfrDewEdc &f, const char *nazwa)
{
    if (auto *g = f.findChild<w::LayoutGroup *>(QLatin1String(nazwa)))
        return g->caption();
    auto *i = f.findChild<w::LayoutItem *>(QLatin1String(nazwa));
    return i ? i->caption() : QStringLiteral("<brak>");
}

// The second date by the kind's group of documents and direction.
TEST_F(FormaNaglowka, DrugaDataWedlugRodzaju)
{
    struct Przypadek
    {
        const char *grupa;
        const char *kierunek;
        bool widoczna;
        const char *tytul;
    };
    const Przypadek przypadki[] = {
        {"1", "1", true, "Data zakupu "},    {"1", "-1", true, "Data sprzed. "},  {"0", "1", false, "Data przyjęcia "},
        {"0", "-1", false, "Data wydania "}, {"9", "1", false, "Data sprzedaży"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(std::string(p.grupa) + "/" + p.kierunek);
        const QString dkm = nowyRodzaj({QStringLiteral("GRUPA = ") + QLatin1String(p.grupa),
                                        QStringLiteral("KIERUNEK = ") + QLatin1String(p.kierunek)});
        TfrDewEdc &f = otworz(false, QStringLiteral("0"), dkm);
        EXPECT_EQ(f.Widoczny(QStringLiteral("lciData_Ewidencji")), p.widoczna);
        EXPECT_EQ(tytul(f, "lciData_Ewidencji"), QString::fromUtf8(p.tytul));
    }
}

// The contractor groups by the kind's group of documents: captions, the swap, the delivery group's
// place, the whole tab hidden where neither the kind nor its group names a first subject; locks of an
// advance invoice.
TEST_F(FormaNaglowka, PodmiotyIBlokady)
{
    // Sale: buyer and recipient, the recipient's group with the delivery address.
    TfrDewEdc &s = otworz(false, QStringLiteral("0"), nowyRodzaj({"FK_DPD = 3", "FK_DPD2 = 2"}, 3));
    EXPECT_EQ(tytul(s, "lcgKontrahent"), u" Nabywca ");
    EXPECT_TRUE(s.Widoczny(QStringLiteral("lciKnt2")));
    EXPECT_TRUE(s.Widoczny(QStringLiteral("lciKnt2_Wybor")));
    EXPECT_TRUE(s.Widoczny(QStringLiteral("lcgKontrahent2")));
    EXPECT_TRUE(s.Widoczny(QStringLiteral("lcgDostawa")));
    EXPECT_TRUE(s.Element(QStringLiteral("lcgKontrahent1"))->isEnabled());
    // Swapped subjects: the first group named after the second, its code tested for the address.
    TfrDewEdc &o = otworz(false, QStringLiteral("0"), nowyRodzaj({"FK_DPD = 3", "FK_DPD2 = 2"}, 4));
    EXPECT_EQ(tytul(o, "lcgKontrahent"), u" Odbiorca ");
    auto *dostawa = o.findChild<w::LayoutGroup *>(QStringLiteral("lcgDostawa"));
    auto *rodzic = qobject_cast<w::LayoutGroup *>(dostawa->parentWidget());
    ASSERT_NE(rodzic, nullptr);
    EXPECT_EQ(rodzic->item(1), dostawa);
    // No subject on the kind: the group's, as the header's trigger takes it; the tab hidden only
    // where neither names one.
    TfrDewEdc &g = otworz(false, QStringLiteral("0"), nowyRodzaj({}, 3));
    EXPECT_TRUE(g.Widoczny(QStringLiteral("lcgKontrahent")));
    EXPECT_EQ(tytul(g, "lcgKontrahent"), u" Nabywca ");
    EXPECT_TRUE(g.Widoczny(QStringLiteral("lcgKontrahent2")));
    TfrDewEdc &b = otworz(false, QStringLiteral("0"), nowyRodzaj({}, 6));
    EXPECT_FALSE(b.Widoczny(QStringLiteral("lcgKontrahenci")));
    EXPECT_FALSE(b.Widoczny(QStringLiteral("lcgKontrahent")));
    EXPECT_FALSE(b.Widoczny(QStringLiteral("lciKnt2_Wybor")));
    // An advance invoice, and any kind opened as a final invoice: contractor and price list locked.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_DPD = 3 WHERE KOD = 'FZA'"));
    const QString zwykly = nowyRodzaj({"FK_DPD = 3", "GRUPA = 1", "KIERUNEK = -1"}, 3);
    for (const auto &[dkm, finalna] : {std::pair{rodzaj("FZA"), false}, std::pair{zwykly, true}}) {
        SCOPED_TRACE(dkm.toStdString());
        m_params.clear();
        m_params[QStringLiteral("FK_DKM")] = dkm;
        if (finalna)
            m_params[QStringLiteral("FAKTURA_FINALNA")] = QStringLiteral("1");
        m_forma = forma<TfrDewEdc>(IDX("MI_DEW"), false, QStringLiteral("0"), &m_wartosci, &m_params);
        EXPECT_FALSE(m_forma->Element(QStringLiteral("lcgKontrahent1"))->isEnabled());
        EXPECT_FALSE(m_forma->Kontrolka(QStringLiteral("cbFk_Cnn_"))->isEnabled());
        const auto przyciski = m_forma->Kontrolka(QStringLiteral("edFk_Knt"))->findChildren<QToolButton *>();
        ASSERT_FALSE(przyciski.isEmpty());
        EXPECT_FALSE(przyciski.front()->isEnabled());
        EXPECT_EQ(tytul(*m_forma, "lciData_Ewidencji"), finalna ? u"Data sprzed. " : u"Data zaliczki ");
        if (!finalna)
            obraz(m_forma.get(), "dew_zaliczka");
    }
}

// Groups shown by the kind's switches; an outgoing kind with a target warehouse preselects the
// source warehouse's usual target; "ZD" names the week item; a fiscalised header locks both dates.
TEST_F(FormaNaglowka, GrupyWedlugRodzaju)
{
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET FK_MGZ_MM = 902 WHERE ID = 901"));
    TfrDewEdc &mm = otworz(false, QStringLiteral("0"), nowyRodzaj({"MAGAZYN = 1", "KIERUNEK = -1"}));
    EXPECT_TRUE(mm.Widoczny(QStringLiteral("lcgMagazyn")));
    EXPECT_EQ(mm.Lista(QStringLiteral("cbFk_Mgz"))->GetId(), 902);
    obraz(&mm, "dew_przesuniecie");
    TfrDewEdc &pz = otworz(false, QStringLiteral("0"), nowyRodzaj({"MAGAZYN = 1", "KIERUNEK = 1"}));
    EXPECT_FALSE(pz.Widoczny(QStringLiteral("lcgMagazyn")));
    EXPECT_FALSE(pz.Widoczny(QStringLiteral("lcgOpakowania")));
    EXPECT_FALSE(pz.Widoczny(QStringLiteral("lcgDokument_Obcy")));

    TfrDewEdc &zd = otworz(false, QStringLiteral("0"), rodzaj("ZD"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET TYDZIEN_PRODUKCYJNY = 1 WHERE KOD = 'ZD'"));
    TfrDewEdc &zd2 = otworz(false, QStringLiteral("0"), rodzaj("ZD"));
    EXPECT_TRUE(zd2.Widoczny(QStringLiteral("lciTydzien_Produkcyjny")));
    EXPECT_EQ(tytul(zd2, "lciTydzien_Produkcyjny"), u"Tydzień dostawy ");
    (void)zd;

    const QString dkm = nowyRodzaj({"DOKUMENT_OBCY_STATUS = 1", "DOKUMENT_OBCY_NAZWA = 'Faktura dostawcy'"});
    TfrDewEdc &nowy = otworz(false, QStringLiteral("0"), dkm);
    EXPECT_TRUE(nowy.Widoczny(QStringLiteral("lcgDokument_Obcy")));
    EXPECT_EQ(tytul(nowy, "lcgDokument_Obcy"), u" Faktura dostawcy ");
    const int id = zatwierdz(nowy);
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    for (const auto &[fiskalizacja, wlaczone] : {std::pair{0, true}, std::pair{1, false}}) {
        wykonaj(
            QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = %1 WHERE ID = %2").arg(fiskalizacja).arg(id));
        TfrDewEdc &e = otworz(true, QString::number(id));
        EXPECT_EQ(e.Kontrolka(QStringLiteral("dtData_Ewidencji"))->isEnabled(), wlaczone);
        EXPECT_EQ(e.dtData_Wystawienia->isEnabled(), wlaczone);
    }
}

}   // namespace

namespace {

// Two contractors (one inactive) and a 14-day payment method of the test's own.
class Zaleznosci : public FormaNaglowka
{
protected:
    static void SetUpTestSuite()
    {
        FormaNaglowka::SetUpTestSuite();
        wykonaj(QStringLiteral(
            "UPDATE OR INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY, SYSTEMOWY, KOLEJNOSC) "
            "VALUES (914, 'P14', 'Przelew 14', 14, 0, 2) MATCHING (ID)"));
        wykonaj(
            QStringLiteral("UPDATE OR INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, ADRES, MIASTO, NIP, FK_SZP, NIEAKTYWNY, "
                           "SYSTEMOWY, FIRMA, FIRMA_FK_MGZ_, ODBIORCA, DOSTAWCA, ILOSC_KOPII_DOKUMENTOW, UZT_ID) "
                           "VALUES (801, 'K801', 'Alfa', 'Polna 1', 'Kraków', '111', 914, 0, 0, 0, 0, 1, 1, 1, 0) "
                           "MATCHING (ID)"));
        wykonaj(
            QStringLiteral("UPDATE OR INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, ADRES, MIASTO, NIP, FK_SZP, NIEAKTYWNY, "
                           "SYSTEMOWY, FIRMA, FIRMA_FK_MGZ_, ODBIORCA, DOSTAWCA, ILOSC_KOPII_DOKUMENTOW, UZT_ID) "
                           "VALUES (802, 'K802', 'Beta', 'Leśna 2', 'Gdańsk', '222', 1, 1, 0, 0, 0, 1, 1, 1, 0) "
                           "MATCHING (ID)"));
    }
    // A new sale document of a kind with both contractors and payment, for contractor 801.
    TfrDewEdc &sprzedaz(const QStringList &kolumny = {})
    {
        m_wartosci = {{QStringLiteral("FK_KNT"), QStringLiteral("801")},
                      {QStringLiteral("FK_KNT2_"), QStringLiteral("801")}};
        QStringList k{"FK_DPD = 3", "FK_DPD2 = 2", "ROZRACHUNKI = 1", "GRUPA = 1", "KIERUNEK = -1"};
        k << kolumny;
        TfrDewEdc &f = otworz(false, QStringLiteral("0"), nowyRodzaj(k, 3));
        m_wartosci.clear();
        return f;
    }
    static QString tekst(const TfrDewEdc &f, const char *nazwa)
    {
        return qobject_cast<w::TextEditBase *>(f.Kontrolka(QLatin1String(nazwa)))->text();
    }
    static void data(TfrDewEdc &f, const char *nazwa, const QDate &d)
    {
        auto *e = f.findChild<w::DateEdit *>(QLatin1String(nazwa));
        ASSERT_NE(e, nullptr) << nazwa;
        e->changeValue(d);   // as the user's edit: the change handlers run
    }
    static QDate data(const TfrDewEdc &f, const char *nazwa)
    {
        return static_cast<w::DateEdit *>(f.Kontrolka(QLatin1String(nazwa)))->value().toDateTime().date();
    }
};

// The new document takes the contractor's data, its payment method and due date; the second
// contractor follows the first until switched apart, and again once switched back.
TEST_F(Zaleznosci, KontrahentIDrugiKontrahent)
{
    TfrDewEdc &f = sprzedaz();
    obraz(&f, "dew_faktura_sprzedazy");
    EXPECT_EQ(tekst(f, "edKnt_Nazwa"), u"Alfa");
    EXPECT_EQ(tekst(f, "edKnt_Ulica"), u"Polna 1");
    EXPECT_EQ(tekst(f, "edKnt2_Miasto"), u"Kraków");
    EXPECT_EQ(f.Lista(QStringLiteral("cbFk_Szp"))->GetId(), 914);
    EXPECT_FALSE(f.ckKnt2->value().toBool());
    EXPECT_FALSE(f.Element(QStringLiteral("lcgKontrahent2"))->isEnabled());

    f.ckKnt2->setValue(true);
    f.ControlsDep(4);
    EXPECT_TRUE(f.Element(QStringLiteral("lcgKontrahent2"))->isEnabled());
    f.Wybor(QStringLiteral("edFk_Knt2"))->ChangeId(802);
    f.ControlsDep(7);
    EXPECT_EQ(tekst(f, "edKnt2_Nazwa"), u"Beta");
    EXPECT_EQ(tekst(f, "edKnt_Nazwa"), u"Alfa");
    f.ckKnt2->setValue(false);
    f.ControlsDep(4);
    f.ControlsDep(2);
    EXPECT_EQ(f.Wybor(QStringLiteral("edFk_Knt2"))->GetId(), 801);
    EXPECT_EQ(tekst(f, "edKnt2_Nazwa"), u"Alfa");
    const TAppMapa m = zapis();
    EXPECT_EQ(m.at(QStringLiteral("FK_KNT2_")), u"801");
    EXPECT_EQ(m.at(QStringLiteral("KNT2_KOD")), u"K801");
}

// The due date: the issue date plus the method's days on an issue, the outside document's date on
// a receipt.
TEST_F(Zaleznosci, TerminZaplaty)
{
    TfrDewEdc &f = sprzedaz();
    data(f, "dtData_Wystawienia", QDate(2024, 3, 20));
    data(f, "dtDokument_Data_Wystawienia", QDate(2024, 1, 5));
    f.ControlsDep(15);
    EXPECT_EQ(data(f, "dtTermin_Zaplaty"), QDate(2024, 4, 3));

    m_wartosci = {{QStringLiteral("FK_KNT"), QStringLiteral("801")}};
    TfrDewEdc &p = otworz(false, QStringLiteral("0"), nowyRodzaj({"FK_DPD = 1", "ROZRACHUNKI = 1", "KIERUNEK = 1"}));
    m_wartosci.clear();
    data(p, "dtData_Wystawienia", QDate(2024, 3, 20));
    data(p, "dtDokument_Data_Wystawienia", QDate(2024, 1, 5));
    p.ControlsDep(15);
    EXPECT_EQ(data(p, "dtTermin_Zaplaty"), QDate(2024, 1, 19));
}

// The production week of an empty completion date, the transaction code of a three-way
// transaction, the euro rate item, the inactive contractor; codes with no step change nothing.
TEST_F(Zaleznosci, PozostaleKroki)
{
    TfrDewEdc &f = sprzedaz();
    static_cast<w::DateEdit *>(f.Kontrolka(QStringLiteral("dtTermin_Realizacji")))->setValue(QVariant());
    f.ControlsDep(18);
    const QDate dzis = QDate::currentDate();
    EXPECT_EQ(data(f, "dtTermin_Realizacji"), dzis);
    const auto *tydzien = qobject_cast<QComboBox *>(
        static_cast<w::ComboBoxEdit *>(f.Kontrolka(QStringLiteral("cbTydzien_Produkcyjny")))->inputWidget());
    EXPECT_EQ(tydzien->currentText(), QString::number(dzis.weekNumber()));

    static_cast<w::CheckBoxEdit *>(f.Kontrolka(QStringLiteral("ckTransakcja_Trojstronna")))->setValue(true);
    f.ControlsDep(19);
    EXPECT_FALSE(f.Kontrolka(QStringLiteral("cbKod_Transakcji"))->isEnabled());

    f.Pokaz(QStringLiteral("lcgIntrastat"), true);        // a domestic contractor hides the tab
    EXPECT_TRUE(f.Widoczny(QStringLiteral("lciEuro")));   // the base currency
    f.Wybor(QStringLiteral("edFk_Wlt"))->ChangeId(AppLog::System(QStringLiteral("WLT_EURO")));
    f.ControlsDep(20);
    EXPECT_FALSE(f.Widoczny(QStringLiteral("lciEuro")));

    auto *kontrahent = static_cast<w::EditorWidget *>(f.Kontrolka(QStringLiteral("edFk_Knt")));
    EXPECT_EQ(kontrahent->inputWidget()->palette().color(QPalette::Base), QColor(223, 220, 215));
    EXPECT_EQ(kontrahent->toolTip(), QString());
    f.Wybor(QStringLiteral("edFk_Knt"))->ChangeId(802);
    f.ControlsDep(21);
    EXPECT_EQ(kontrahent->inputWidget()->palette().color(QPalette::Base), QColor(255, 136, 136));
    EXPECT_EQ(kontrahent->toolTip(), u"Kontrahent nieaktywny");

    const TAppMapa przed = zapis();
    for (int krok : {16, 22, -1})
        f.ControlsDep(krok);
    EXPECT_EQ(zapis(), przed);
}

}   // namespace

namespace {

// A document made from an issue document with another price list: the warning once; "Nie" keeps the
// form open with nothing saved, "Tak" saves.
TEST_F(FormaNaglowka, OstrzezenieOInnymCenniku)
{
    const QString dkm = nowyRodzaj();
    m_params = {{QStringLiteral("FK_DKM"), dkm}, {QStringLiteral("DOKUMENT_WYDANIA_FK_CNN_"), QStringLiteral("5")}};
    m_forma = forma<TfrDewEdc>(IDX("MI_DEW"), false, QStringLiteral("0"), &m_wartosci, &m_params);
    komunikaty.clear();
    const QString innyCennik =
        QStringLiteral("Uwaga! Wybrano inny cennik niż na źródłowym dokumencie wydania. Czy kontynuować?");
    komunikaty.expect(innyCennik, vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(m_forma->Zatwierdz(), 0);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(ileNaglowkow(dkm), 0);
    komunikaty.expect(innyCennik, vyn::rtl::MessageAnswer::Yes);
    EXPECT_GT(m_forma->Zatwierdz(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(ileNaglowkow(dkm), 1);
}

}   // namespace

namespace {

// The change handlers run their steps: the second contractor's data, the three-way switch.
TEST_F(Zaleznosci, ZdarzeniaUruchamiajaKroki)
{
    TfrDewEdc &f = sprzedaz();
    f.Wybor(QStringLiteral("edFk_Knt2"))->ChangeId(802);
    Q_EMIT static_cast<w::EditorWidget *>(f.Kontrolka(QStringLiteral("edFk_Knt2")))->valueChanged();
    EXPECT_EQ(tekst(f, "edKnt2_Nazwa"), u"Beta");
    auto *trojstronna = static_cast<w::CheckBoxEdit *>(f.Kontrolka(QStringLiteral("ckTransakcja_Trojstronna")));
    trojstronna->setValue(true);
    Q_EMIT trojstronna->valueChanged();
    EXPECT_FALSE(f.Kontrolka(QStringLiteral("cbKod_Transakcji"))->isEnabled());
    f.ckKnt2->setValue(false);
    Q_EMIT f.ckKnt2->valueChanged();
    EXPECT_EQ(f.Wybor(QStringLiteral("edFk_Knt2"))->GetId(), 801);
    EXPECT_EQ(tekst(f, "edKnt2_Nazwa"), u"Alfa");
}

}   // namespace

namespace {

// Without the right no settlements list is made; with it the list of MI_RZR gets the contractor's
// key and the register's parameters.
TEST_F(Zaleznosci, ListaRozrachunkow)
{
    std::vector<TAppMapa> utworzone;
    const int rzr = IDX("MI_RZR");
    AppIF->ListFrames.InsOvr(rzr, [&utworzone](int, int, TAppMapa *params, QWidget *) -> TvynFrame * {
        utworzone.push_back(params ? *params : TAppMapa());
        return nullptr;
    });
    sprzedaz();
    EXPECT_TRUE(utworzone.empty());
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_FNN_RZR");
    sprzedaz();
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QString();
    AppIF->ListFrames.Del(rzr);
    ASSERT_EQ(utworzone.size(), 1u);
    const TAppMapa oczekiwane{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KNT")},
                              {QStringLiteral("_@FK_VALUE"), QStringLiteral("801")},
                              {QStringLiteral("_@TITLE"), QStringLiteral(" · SZCZEGÓŁY · ")},
                              {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
                              {QStringLiteral("_@MASTER_MI"), QString::number(IDX("MI_DEW"))}};
    EXPECT_EQ(utworzone.front(), oczekiwane);
}

}   // namespace

namespace {

// The delivery address: the unspecified contractor refuses once, the contractor's addresses are
// asked for with his key; the employee: an inactive one is refused and the chosen one kept.
TEST_F(Zaleznosci, AdresIPracownik)
{
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO PRACOWNICY (ID, FK_GPR, KOD, IMIE, NAZWISKO, SYSTEMOWY, UZT_ID, "
                           "NIEAKTYWNY) VALUES (701, 1, 'P701', 'Jan', 'Aktywny', 0, 0, 0) MATCHING (ID)"));
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO PRACOWNICY (ID, FK_GPR, KOD, IMIE, NAZWISKO, SYSTEMOWY, UZT_ID, "
                           "NIEAKTYWNY) VALUES (702, 1, 'P702', 'Ewa', 'Odeszła', 0, 0, 1) MATCHING (ID)"));
    std::map<int, std::vector<TAppMapa>> pokazane;
    std::map<int, int> wyniki;
    std::map<int, TListWindowOpener> dawne;
    for (const int n : {IDX("MI_ADR"), IDX("MI_PRC")}) {
        dawne[n] = AppIF->ListWindows.Val(n);
        AppIF->ListWindows.InsOvr(n, [&, n](bool, int, int, TAppMapa *params, QWidget *) {
            pokazane[n].push_back(params ? *params : TAppMapa());
            return wyniki[n];
        });
    }
    m_wartosci = {{QStringLiteral("FK_KNT"), AppData->Systemowe().at(QStringLiteral("KNT_NIEOKRESLONY"))}};
    TfrDewEdc &n = otworz(false, QStringLiteral("0"), nowyRodzaj({"FK_DPD = 1"}));
    m_wartosci.clear();
    komunikaty.clear();
    n.edFk_Dew_AdrPropertiesButtonClick(0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano kontrahenta.")});
    EXPECT_TRUE(pokazane[IDX("MI_ADR")].empty());

    TfrDewEdc &f = sprzedaz();
    komunikaty.clear();
    f.edFk_Dew_AdrPropertiesButtonClick(0);
    ASSERT_EQ(pokazane[IDX("MI_ADR")].size(), 1u);
    EXPECT_EQ(pokazane[IDX("MI_ADR")][0].at(QStringLiteral("_@FK_VALUE")), u"801");
    EXPECT_EQ(pokazane[IDX("MI_ADR")][0].at(QStringLiteral("_@FK_FIELD")), u"FK_ADR_KNT");
    EXPECT_EQ(komunikaty.count(), 0);

    wyniki[IDX("MI_PRC")] = 701;
    f.edFk_Dew_PrcPropertiesButtonClick(0);
    EXPECT_EQ(f.Wybor(QStringLiteral("edFk_Dew_Prc"))->GetId(), 701);
    EXPECT_EQ(pokazane[IDX("MI_PRC")].back().at(QStringLiteral("TYLKO_AKTYWNI")), u"1");
    wyniki[IDX("MI_PRC")] = 702;
    f.edFk_Dew_PrcPropertiesButtonClick(0);
    EXPECT_EQ(f.Wybor(QStringLiteral("edFk_Dew_Prc"))->GetId(), 701);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można przydzielić nieaktywnego pracownika.")});
    f.edFk_Dew_PrcPropertiesButtonClick(1);
    EXPECT_EQ(f.Wybor(QStringLiteral("edFk_Dew_Prc"))->GetId(), 0);
    EXPECT_EQ(zapis().at(QStringLiteral("FK_DEW_PRC")), u"_@NULL");
    for (const auto &[k, v] : dawne)
        AppIF->ListWindows.InsOvr(k, v);
}

}   // namespace

namespace {

// The rate logic of "MI_KWL" until its plug-in is loaded here: slot 0 answers the rate the test
// set and notes each request.
class ObcyKurs : public TLog
{
public:
    ObcyKurs() : TLog(IDX("MI_KWL"))
    {
        UstawOperacje(0, [this](TAppMapa *p, QWidget *, int, TAppMapa *w) {
            zapytania.push_back(p ? *p : TAppMapa());
            for (const auto &[k, v] : odpowiedz)
                (*w)[k] = v;
            return klucz;
        });
    }
    std::vector<TAppMapa> zapytania;
    TAppMapa odpowiedz;
    int klucz = 0;
};

QString dzien(int y, int m, int d)
{
    return vyn::rtl::DateToStr(QDate(y, m, d));
}

// A purchase in euro: the currency group, the rate group; the rate logic faked.
class Kursy : public Zaleznosci
{
protected:
    void SetUp() override
    {
        Zaleznosci::SetUp();
        kursy().zapytania.clear();
        kursy().klucz = 77;
        // The document of Monday 10 March 2025 takes Friday's rate.
        odpowiedz(4.321, QDate(2025, 3, 7), QStringLiteral("046/A/NBP/2025"));
    }
    void TearDown() override
    {
        Zaleznosci::TearDown();
        for (const int n : {IDX("MI_KWL"), IDX("MI_KNT")}) {
            AppIF->Edits.Del(n);
            AppIF->ListWindows.Del(n);
        }
    }
    static ObcyKurs &kursy()
    {
        static ObcyKurs kwl;
        AppIF->Logs.InsOvr(IDX("MI_KWL"), &kwl);
        return kwl;
    }
    static void odpowiedz(double kurs, const QDate &data, const QString &tabela)
    {
        kursy().odpowiedz = {{QStringLiteral("PO_KURS"), vyn::rtl::FloatToStr(kurs)},
                             {QStringLiteral("PO_DATA_KURSU"), vyn::rtl::DateToStr(data)},
                             {QStringLiteral("PO_NUMER_TABELI"), tabela}};
    }
    static QString rodzajZakupu(const QStringList &kolumny = {})
    {
        QStringList k{"DOKUMENT_WALUTOWY = 1", "KIERUNEK = 1", "CENY_SPRZEDAZY = -1", "GRUPA = 1", "FK_DPD = 1"};
        k << kolumny;
        return nowyRodzaj(k);
    }
    TfrDewEdc &zakup(const QString &dkm, bool edycja = false, const QString &id = QStringLiteral("0"),
                     const TAppMapa &params = {})
    {
        m_wartosci = {{QStringLiteral("FK_WLT"), QStringLiteral("2")},
                      {QStringLiteral("FK_KNT"), QStringLiteral("801")}};
        m_params = params;
        if (!edycja)
            m_params[QStringLiteral("FK_DKM")] = dkm;
        m_forma = forma<TfrDewEdc>(IDX("MI_DEW"), edycja, id, edycja ? nullptr : &m_wartosci, &m_params);
        m_wartosci.clear();
        return *m_forma;
    }
    static double kurs(const TfrDewEdc &f)
    {
        return static_cast<w::EditorWidget *>(f.Kontrolka(QStringLiteral("meKwl_Kurs")))->value().toDouble();
    }
    static QString tabela(const TfrDewEdc &f) { return tekst(f, "edKwl_Numer_Tabeli"); }
};

// A new euro purchase takes the rate of the last business day before its issue date (asked for the
// day before, the latest rate on or before it): the request's keys, the fields.
TEST_F(Kursy, NowyDokumentPobieraKurs)
{
    TfrDewEdc &f = zakup(rodzajZakupu());
    ASSERT_TRUE(f.Widoczny(QStringLiteral("lcgKurs")));
    EXPECT_TRUE(f.Element(QStringLiteral("lcgKurs"))->isEnabled());
    ASSERT_FALSE(kursy().zapytania.empty());
    const TAppMapa &z = kursy().zapytania.back();
    EXPECT_EQ(z.at(QStringLiteral("PI_WLT_ID")), u"2");
    EXPECT_EQ(z.at(QStringLiteral("PI_DATA")), dzien(2025, 3, 9));
    EXPECT_EQ(z.at(QStringLiteral("PI_TKR_ID")), AppData->Systemowe().at(QStringLiteral("TKR_SYSTEMOWY")));
    EXPECT_DOUBLE_EQ(kurs(f), 4.321);
    EXPECT_EQ(data(f, "dtKwl_Z_Dnia"), QDate(2025, 3, 7));
    EXPECT_EQ(tabela(f), u"046/A/NBP/2025");
    EXPECT_FALSE(f.Widoczny(QStringLiteral("lcgAlert")));
    const TAppMapa m = zapis();
    EXPECT_EQ(m.at(QStringLiteral("KWL_NUMER_TABELI")), u"046/A/NBP/2025");
    EXPECT_EQ(m.at(QStringLiteral("FK_WLT")), u"2");
}

// An existing document keeps its stored rate; the warning shows when the fetched rate differs, when
// the stored rate is not the one before the document's day or the answer has no rate, never while the rate
// group is disabled on an approved document.
TEST_F(Kursy, IstniejacyDokumentOstrzega)
{
    const QString dkm = rodzajZakupu();
    const int id = zatwierdz(zakup(dkm));
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    struct Przypadek
    {
        const char *opis;
        double kurs;
        QDate data;
        bool bezKursu;
        bool zatwierdzony;
        bool alert;
    };
    const Przypadek przypadki[] = {
        {"ten sam", 4.321, QDate(2025, 3, 7), false, false, false},
        {"inny kurs", 4.5, QDate(2025, 3, 7), false, false, true},
        {"inna data", 4.321, QDate(2025, 3, 6), false, false, true},
        {"bez kursu", 4.321, QDate(2025, 3, 7), true, false, true},
        {"zatwierdzony", 4.5, QDate(2025, 3, 7), false, true, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        odpowiedz(p.kurs, p.data, QStringLiteral("046/A/NBP/2025"));
        if (p.bezKursu)
            kursy().odpowiedz.erase(QStringLiteral("PO_KURS"));
        TAppMapa params;
        if (p.zatwierdzony)
            params[QStringLiteral("ZATWIERDZONY")] = QStringLiteral("1");
        TfrDewEdc &e = zakup(dkm, true, QString::number(id), params);
        EXPECT_DOUBLE_EQ(kurs(e), 4.321);
        EXPECT_EQ(data(e, "dtKwl_Z_Dnia"), QDate(2025, 3, 7));
        EXPECT_EQ(e.Element(QStringLiteral("lcgKurs"))->isEnabled(), !p.zatwierdzony);
        EXPECT_EQ(e.Widoczny(QStringLiteral("lcgAlert")), p.alert);
        if (p.alert && !p.zatwierdzony && std::string_view(p.opis) == "inny kurs")
            obraz(&e, "dew_zakup_eur_alert");
    }
}

// The rate type's change sets the rate date to today before the check; a receipt with the outside
// document's group asks for the rate of the outside issue date, also when that date changes.
TEST_F(Kursy, TypKursuIDataObca)
{
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO TYPY_KURSU (ID, KOD, OPIS, UZT_ID, DOMYSLNY, SYSTEMOWY) "
                           "VALUES (905, 'SPRZ', 'Sprzedaży', 0, 0, 0) MATCHING (ID)"));
    TfrDewEdc &f = zakup(rodzajZakupu());
    f.Lista(QStringLiteral("cbFk_Tkr"))->ChangeId(905);
    EXPECT_EQ(data(f, "dtKwl_Z_Dnia"), QDate::currentDate());
    EXPECT_EQ(kursy().zapytania.back().at(QStringLiteral("PI_TKR_ID")), u"905");
    EXPECT_TRUE(f.Widoczny(QStringLiteral("lcgAlert")));   // today is not the document's date

    TfrDewEdc &o = zakup(rodzajZakupu({"DOKUMENT_OBCY_STATUS = 1"}));
    ASSERT_TRUE(o.Widoczny(QStringLiteral("lcgDokument_Obcy")));
    kursy().zapytania.clear();
    data(o, "dtDokument_Data_Wystawienia", QDate(2025, 2, 28));
    ASSERT_FALSE(kursy().zapytania.empty());
    EXPECT_EQ(kursy().zapytania.back().at(QStringLiteral("PI_DATA")), dzien(2025, 2, 27));
}

// "Wprowadź kurs": the rate form gets the currency and type; the rate saved there is the document's.
// "Pokaż kursy": the list is positioned on the fetched rate and the chosen rate fills the fields.
TEST_F(Kursy, PrzyciskiKursow)
{
    std::vector<TAppMapa> edycje, listy;
    int wynikEdycji = 0;
    AppIF->Edits.InsOvr(IDX("MI_KWL"),
                        [&](int, bool edycja, const QString &id, TAppMapa *, TAppMapa *wartosci, QWidget *) {
                            EXPECT_FALSE(edycja);
                            EXPECT_EQ(id, u"0");
                            edycje.push_back(wartosci ? *wartosci : TAppMapa());
                            return wynikEdycji;
                        });
    AppIF->ListWindows.InsOvr(IDX("MI_KWL"), [&](bool wybor, int, int, TAppMapa *params, QWidget *) {
        EXPECT_TRUE(wybor);
        listy.push_back(params ? *params : TAppMapa());
        return 78;
    });
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR, NUMER_TABELI) "
                           "VALUES (78, 2, '2025-03-07', 4.4567, 1, '045/A/NBP/2025') MATCHING (ID)"));
    TfrDewEdc &f = zakup(rodzajZakupu());
    f.btKurs->click();
    ASSERT_EQ(edycje.size(), 1u);
    EXPECT_EQ(edycje[0].at(QStringLiteral("FK_WLT")), u"2");
    EXPECT_EQ(edycje[0].at(QStringLiteral("FK_TKR")), AppData->Systemowe().at(QStringLiteral("TKR_SYSTEMOWY")));
    EXPECT_EQ(data(f, "dtKwl_Z_Dnia"), QDate(2025, 3, 7));   // cancelled: nothing changes
    // Saved: the rate stored under the key the form gives is the document's at once.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR, NUMER_TABELI) "
                           "VALUES (79, 2, '2025-03-04', 4.3912, 1, '042/A/NBP/2025') MATCHING (ID)"));
    wynikEdycji = 79;
    f.btKurs->click();
    EXPECT_EQ(data(f, "dtKwl_Z_Dnia"), QDate(2025, 3, 4));
    EXPECT_DOUBLE_EQ(kurs(f), 4.3912);
    EXPECT_EQ(tabela(f), u"042/A/NBP/2025");
    wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT WHERE ID = 79"));

    f.btPokazKursy->click();
    ASSERT_EQ(listy.size(), 1u);
    listy[0].erase(QStringLiteral("_@MAIN_INDEX"));
    const TAppMapa oczekiwane{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_WLT")},
                              {QStringLiteral("_@FK_VALUE"), QStringLiteral("2")},
                              {QStringLiteral("FK_TKR"), AppData->Systemowe().at(QStringLiteral("TKR_SYSTEMOWY"))},
                              {QStringLiteral("_@LOCATE"), QStringLiteral("77")}};
    EXPECT_EQ(listy[0], oczekiwane);
    EXPECT_DOUBLE_EQ(kurs(f), 4.4567);
    EXPECT_EQ(data(f, "dtKwl_Z_Dnia"), QDate(2025, 3, 7));
    EXPECT_EQ(tabela(f), u"045/A/NBP/2025");
    EXPECT_TRUE(f.Widoczny(QStringLiteral("lcgAlert")));
}

}   // namespace

namespace {

// The contractor list window faked: it answers the key the test set and notes its parameters.
class Wybory : public Zaleznosci
{
protected:
    static void SetUpTestSuite()
    {
        Zaleznosci::SetUpTestSuite();
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NIP_KRAJ, KRAJ_STATUS, FK_SZP, "
                               "NIEAKTYWNY, SYSTEMOWY, FIRMA, FIRMA_FK_MGZ_, ODBIORCA, DOSTAWCA, "
                               "ILOSC_KOPII_DOKUMENTOW, UZT_ID) VALUES (803, 'K803', 'Gamma GmbH', 'DE', 1, 1, 0, "
                               "0, 0, 0, 1, 1, 1, 0) MATCHING (ID)"));
    }
    void SetUp() override
    {
        Zaleznosci::SetUp();
        AppIF->ListWindows.InsOvr(IDX("MI_KNT"), [this](bool, int, int, TAppMapa *params, QWidget *) {
            pokazane.push_back(params ? *params : TAppMapa());
            return wybrany;
        });
    }
    void TearDown() override
    {
        Zaleznosci::TearDown();
        AppIF->ListWindows.Del(IDX("MI_KNT"));
    }
    static void kliknij(TfrDewEdc &f, const char *pole, int przycisk = 0)
    {
        Q_EMIT static_cast<w::EditorWidget *>(f.Kontrolka(QLatin1String(pole)))->buttonClicked(przycisk);
    }
    std::vector<TAppMapa> pokazane;
    int wybrany = 0;
};

// The first and the second contractor chosen in the list window: nothing for a cancelled choice
// or the same contractor, the data of the new one; the delivery address kept or cleared by the
// place of the delivery group against the second contractor's group.
TEST_F(Wybory, KontrahenciIAdresDostawy)
{
    struct Przypadek
    {
        int grupa;
        bool dostawaPoDrugim;
    };
    // A group whose second subject alone takes deliveries keeps the delivery group after it.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1, FK_DGR_DPD2, "
                           "PODMIOT_NAZWA1, PODMIOT_NAZWA2) VALUES (907, 'Zlecenia', 0, 4, 2, 'Zleceniodawca', "
                           "'Odbiorca') MATCHING (ID)"));
    for (const Przypadek &p : {Przypadek{907, true}, Przypadek{3, false}}) {
        SCOPED_TRACE(p.grupa);
        m_wartosci = {{QStringLiteral("FK_KNT"), QStringLiteral("801")},
                      {QStringLiteral("FK_KNT2_"), QStringLiteral("801")}};
        TfrDewEdc &f = otworz(false, QStringLiteral("0"), nowyRodzaj({"FK_DPD = 3", "FK_DPD2 = 2"}, p.grupa));
        m_wartosci.clear();
        TvynEditId2 *adres = f.Wybor(QStringLiteral("edFk_Dew_Adr"));
        for (const int id : {0, 801}) {
            adres->ChangeId(555);
            wybrany = id;
            kliknij(f, "edFk_Knt");
            EXPECT_EQ(tekst(f, "edKnt_Nazwa"), u"Alfa") << id;
            EXPECT_EQ(adres->GetId(), 555) << id;
        }
        ASSERT_FALSE(pokazane.empty());
        EXPECT_EQ(pokazane.back().at(QStringLiteral("_@NO_DETAILS")), u"1");
        const size_t ile = pokazane.size();
        kliknij(f, "edFk_Knt", 1);   // only the first button chooses
        EXPECT_EQ(pokazane.size(), ile);

        wybrany = 802;
        kliknij(f, "edFk_Knt");
        EXPECT_EQ(f.Wybor(QStringLiteral("edFk_Knt"))->GetId(), 802);
        EXPECT_EQ(tekst(f, "edKnt_Nazwa"), u"Beta");
        EXPECT_EQ(adres->GetId(), p.dostawaPoDrugim ? 555 : 0);
        adres->ChangeId(555);
        wybrany = 801;
        kliknij(f, "edFk_Knt2");
        EXPECT_EQ(f.Wybor(QStringLiteral("edFk_Knt2"))->GetId(), 801);
        EXPECT_EQ(tekst(f, "edKnt2_Nazwa"), u"Alfa");
        EXPECT_EQ(adres->GetId(), p.dostawaPoDrugim ? 0 : 555);
        pokazane.clear();
    }
}

// The Intrastat tab follows the contractor: an EU contractor on a purchase or sale kind, not on an
// advance invoice nor on other groups; the date's caption by the direction. The country of
// dispatch of a new document is the contractor's.
TEST_F(Wybory, ZakladkaIntrastat)
{
    struct Przypadek
    {
        const char *kontrahent;
        QStringList rodzaj;
        bool widoczna;
        const char *tytul;
    };
    const Przypadek przypadki[] = {
        {"803", {"GRUPA = 1", "KIERUNEK = -1"}, true, "Data wywozu"},
        {"803", {"GRUPA = 0", "KIERUNEK = 1"}, true, "Data przywozu"},
        {"803", {"GRUPA = 2", "KIERUNEK = 1"}, false, ""},
        {"801", {"GRUPA = 1", "KIERUNEK = -1"}, false, ""},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(std::string(p.kontrahent) + " " + p.rodzaj.join(u',').toStdString());
        m_wartosci = {{QStringLiteral("FK_KNT"), QLatin1String(p.kontrahent)}};
        QStringList k{"FK_DPD = 1"};
        k << p.rodzaj;
        TfrDewEdc &f = otworz(false, QStringLiteral("0"), nowyRodzaj(k));
        m_wartosci.clear();
        EXPECT_EQ(f.Widoczny(QStringLiteral("lcgIntrastat")), p.widoczna);
        if (p.widoczna) {
            EXPECT_EQ(tytul(f, "lciIew_DataWywozu"), QString::fromUtf8(p.tytul));
            EXPECT_EQ(tekst(f, "edKraj_Wysylki"), u"DE");
        }
    }
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_DPD = 1 WHERE KOD = 'FZA'"));
    m_wartosci = {{QStringLiteral("FK_KNT"), QStringLiteral("803")}};
    TfrDewEdc &fza = otworz(false, QStringLiteral("0"), rodzaj("FZA"));
    m_wartosci.clear();
    EXPECT_FALSE(fza.Widoczny(QStringLiteral("lcgIntrastat")));
}

// Dates set as the user would: the issue date recomputes the due date; a due date before the base
// snaps back to base plus the method's days, a later one stays.
TEST_F(Wybory, DatyUruchamiajaKroki)
{
    TfrDewEdc &f = sprzedaz();
    data(f, "dtData_Wystawienia", QDate(2024, 3, 20));
    EXPECT_EQ(data(f, "dtTermin_Zaplaty"), QDate(2024, 4, 3));
    data(f, "dtTermin_Zaplaty", QDate(2024, 3, 1));
    EXPECT_EQ(data(f, "dtTermin_Zaplaty"), QDate(2024, 4, 3));
    data(f, "dtTermin_Zaplaty", QDate(2024, 5, 1));
    EXPECT_EQ(data(f, "dtTermin_Zaplaty"), QDate(2024, 5, 1));
}

// The corrected document shows its issue date; the calendar's day fills the completion date once.
TEST_F(Wybory, KorygowanyIKalendarz)
{
    const int id = zatwierdz(otworz(false, QStringLiteral("0"), nowyRodzaj()));
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    TfrDewEdc &f = otworz(false, QStringLiteral("0"), nowyRodzaj({"KOREKTA = 1", "TERMIN_REALIZACJI = 1"}));
    f.Wybor(QStringLiteral("edFk_Dew_Korygowany"))->ChangeId(id);
    EXPECT_EQ(f.edDew_Korygowany_Data_Wystawienia->text(), dzien(2025, 3, 10));

    const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
    const auto zamknijOkno = [] {
        QTimer::singleShot(0, [] {
            if (QWidget *okno = QApplication::activeModalWidget())
                okno->close();
        });
    };
    AppData->Wartosci()[QStringLiteral("ZPR_WYBOR_DATA")] = dzien(2025, 4, 1);
    zamknijOkno();
    f.btKalendarz->click();
    EXPECT_EQ(data(f, "dtTermin_Realizacji"), QDate(2025, 4, 1));
    EXPECT_EQ(AppData->Wartosci()[QStringLiteral("ZPR_WYBOR_DATA")], QString());
    const auto *tydzien = qobject_cast<QComboBox *>(
        static_cast<w::ComboBoxEdit *>(f.Kontrolka(QStringLiteral("cbTydzien_Produkcyjny")))->inputWidget());
    EXPECT_EQ(tydzien->currentText(), u"14");
    data(f, "dtTermin_Realizacji", QDate(2025, 5, 5));
    zamknijOkno();
    f.btKalendarz->click();
    EXPECT_EQ(data(f, "dtTermin_Realizacji"), QDate(2025, 5, 5));
}

}   // namespace

namespace {

// Contractors with open receivables in their own, the base or another currency.
class Rozrachunki : public Kursy
{
protected:
    static void SetUpTestSuite()
    {
        Kursy::SetUpTestSuite();
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO WALUTY (ID, KOD, PODSTAWOWA, SYSTEMOWY, UZT_ID) "
                               "VALUES (903, 'USD', 0, 0, 0) MATCHING (ID)"));
        struct Kontrahent
        {
            int id, cennik;
            const char *limit;
        };
        for (const Kontrahent &k : {Kontrahent{804, 1, "500"}, Kontrahent{805, 1, "500"}, Kontrahent{806, 1, "0"},
                                    Kontrahent{807, 2, "100"}, Kontrahent{808, 2, "100"}, Kontrahent{809, 1, "0"}})
            wykonaj(QStringLiteral("UPDATE OR INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, FK_SZP, FK_CNN, MAX_KREDYT, "
                                   "NIEAKTYWNY, SYSTEMOWY, FIRMA, FIRMA_FK_MGZ_, ODBIORCA, DOSTAWCA, "
                                   "ILOSC_KOPII_DOKUMENTOW, UZT_ID) VALUES (%1, 'K%1', 'Dłużnik %1', 1, %2, %3, 0, 0, "
                                   "0, 0, 1, 1, 1, 0) MATCHING (ID)")
                        .arg(k.id)
                        .arg(k.cennik)
                        .arg(QLatin1String(k.limit)));
        struct Naleznosc
        {
            int id, knt, wlt;
            const char *termin, *wartosc, *pln;
        };
        for (const Naleznosc &n :
             {Naleznosc{1, 804, 1, "2099-01-01", "1000", "1000"}, Naleznosc{2, 805, 1, "2099-01-01", "500", "500"},
              Naleznosc{3, 806, 1, "2020-01-01", "100", "100"}, Naleznosc{4, 807, 903, "2099-01-01", "50", "200"},
              Naleznosc{5, 808, 2, "2099-01-01", "50", "215"}, Naleznosc{6, 809, 1, "2020-01-01", "100", "100"}})
            wykonaj(QStringLiteral("UPDATE OR INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, DEW_TERMIN_ZAPLATY, "
                                   "WARTOSC, FK_SZP, FK_KNT, FK_WLT, WALUTA_KURS, WALUTA_WARTOSC) VALUES (%1, 1, "
                                   "'R%1', '%2', %3, 1, %4, %5, %6 / %3, %6) MATCHING (ID)")
                        .arg(n.id)
                        .arg(QLatin1String(n.termin), QLatin1String(n.wartosc))
                        .arg(n.knt)
                        .arg(n.wlt)
                        .arg(QLatin1String(n.pln)));
        // 809's only receivable is paid in full: nothing open, nothing overdue.
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO FINANSE (ID, KOD, KWOTA) VALUES (1, 'T/1', 100) MATCHING (ID)"));
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA) "
                               "VALUES (1, 6, 1, '2020-02-01', 100) MATCHING (ID)"));
    }
    TfrDewEdc &dla(int knt)
    {
        m_wartosci = {{QStringLiteral("FK_KNT"), QString::number(knt)}};
        TfrDewEdc &f = otworz(false, QStringLiteral("0"), nowyRodzaj({"FK_DPD = 3", "ROZRACHUNKI = 1"}, 3));
        m_wartosci.clear();
        return f;
    }
    static QColor kolor(const TfrDewEdc &f, const char *nazwa)
    {
        return static_cast<w::EditorWidget *>(f.Kontrolka(QLatin1String(nazwa)))
            ->inputWidget()
            ->palette()
            .color(QPalette::Text);
    }
    static QString etykieta(const TfrDewEdc &f, const char *nazwa)
    {
        return static_cast<QLabel *>(f.Kontrolka(QLatin1String(nazwa)))->text();
    }
    static double kwota(const TfrDewEdc &f, const char *nazwa)
    {
        return static_cast<w::EditorWidget *>(f.Kontrolka(QLatin1String(nazwa)))->value().toDouble();
    }
};

// The limit and overdue texts in their colours, the tab and its amounts by the currencies of the
// contractor's open receivables and of his price list.
TEST_F(Rozrachunki, StanRozrachunkowKontrahenta)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_FNN_RZR");
    const QColor czerwony(153, 0, 2);
    struct Przypadek
    {
        int knt;
        bool zakladka;
        const char *limit;
        bool limitCzerwony;
        const char *zaleglosci;
        bool zaleglosciCzerwone;
        double naleznosci, maks;
        const char *waluta;
    };
    const Przypadek przypadki[] = {
        {801, false, "brak ustalonego limitu", false, "brak należności", false, 0, 0, "PLN"},
        {804, true, "limit przekroczony!", true, "brak przeterminowanych należności", false, 1000, 500, "PLN"},
        {805, true, "limit nie przekroczony", false, "brak przeterminowanych należności", false, 500, 500, "PLN"},
        {806, true, "brak ustalonego limitu", false, "przeterminowane należności!", true, 100, 0, "PLN"},
        {807, true, "limit nie przekroczony", false, "brak przeterminowanych należności", false, 200, 432.1, "PLN"},
        {808, true, "limit nie przekroczony", false, "brak przeterminowanych należności", false, 50, 100, "EUR"},
        {809, false, "brak ustalonego limitu", false, "brak należności", false, 0, 0, "PLN"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.knt);
        TfrDewEdc &f = dla(p.knt);
        EXPECT_EQ(f.Widoczny(QStringLiteral("lcgRozrachunki")), p.zakladka);
        EXPECT_EQ(tekst(f, "meZaleglosci"), QString::fromUtf8(p.limit));
        EXPECT_EQ(kolor(f, "meZaleglosci") == czerwony, p.limitCzerwony);
        EXPECT_EQ(tekst(f, "meNaleznosci_Po_Terminie_Status"), QString::fromUtf8(p.zaleglosci));
        EXPECT_EQ(kolor(f, "meNaleznosci_Po_Terminie_Status") == czerwony, p.zaleglosciCzerwone);
        if (!p.zakladka)
            continue;
        EXPECT_NEAR(kwota(f, "meNaleznosci"), p.naleznosci, 0.001);
        EXPECT_NEAR(kwota(f, "meKnt_Max_Kredyt"), p.maks, 0.001);
        for (const char *n : {"lclWaluta", "lclWaluta2", "lclWaluta3", "lclWaluta4"})
            EXPECT_EQ(etykieta(f, n), QLatin1String(p.waluta)) << n;
        EXPECT_EQ(etykieta(f, "lclKurs_Opis").isEmpty(), p.knt != 807);
        if (p.knt == 807) {
            EXPECT_EQ(etykieta(f, "lclKurs_Opis"),
                      QStringLiteral("Maks. kredyt przeliczony według kursu z dn. ")
                          + vyn::rtl::DateToStr(QDate(2025, 3, 7)));
            const TAppMapa systemowy{
                {QStringLiteral("PI_TKR_ID"), AppData->Systemowe().at(QStringLiteral("TKR_SYSTEMOWY"))},
                {QStringLiteral("PI_DATA"), vyn::rtl::DateToStr(QDate::currentDate())},
                {QStringLiteral("PI_WLT_ID"), QStringLiteral("2")}};
            EXPECT_NE(std::find(kursy().zapytania.begin(), kursy().zapytania.end(), systemowy),
                      kursy().zapytania.end());
            f.lcgTabs->setItemIndex(2);
            obraz(&f, "dew_faktura_rozrachunki");
        }
    }
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QString();
    EXPECT_FALSE(dla(804).Widoczny(QStringLiteral("lcgRozrachunki")));   // without the right
}

}   // namespace

namespace {

// The groups of the details fold to their captions; eight start folded unless the kind shows them,
// which expands them.
TEST_F(FormaNaglowka, ZwijaneGrupy)
{
    TfrDewEdc &f = otworz(false, QStringLiteral("0"), nowyRodzaj({"DOKUMENT_OBCY_STATUS = 1", "FK_DPD = 1"}));
    const auto grupa = [&f](const char *n) { return f.findChild<w::LayoutGroup *>(QLatin1String(n)); };
    for (const char *n :
         {"lcgDokument_Obcy", "lcgKontrahent", "lcgCennik", "lcgWaluta", "lcgKurs", "lcgPlatnosc", "lcgMagazyn",
          "lcgDokument_Korygowany", "lcgOpakowania", "lcgTermin_Realizacji", "lcgTransport", "lcgKontrahent2"})
        EXPECT_TRUE(grupa(n)->isCollapsible()) << n;
    struct Stan
    {
        const char *nazwa;
        bool rozwinieta;
    };
    // Shown by the kind: the outside document, the contractor, the price list, the rate.
    for (const Stan &s :
         {Stan{"lcgDokument_Obcy", true}, Stan{"lcgCennik", true}, Stan{"lcgKontrahent", true}, Stan{"lcgKurs", true},
          Stan{"lcgOpakowania", false}, Stan{"lcgDokument_Korygowany", false}, Stan{"lcgKontrahent2", false}})
        EXPECT_EQ(grupa(s.nazwa)->isExpanded(), s.rozwinieta) << s.nazwa;
    // A folded group still counts as shown, and so do its items.
    grupa("lcgDokument_Obcy")->setExpanded(false);
    EXPECT_TRUE(f.Widoczny(QStringLiteral("lcgDokument_Obcy")));
    EXPECT_FALSE(f.Kontrolka(QStringLiteral("edDokument_Kod"))->isVisible());
}

}   // namespace
