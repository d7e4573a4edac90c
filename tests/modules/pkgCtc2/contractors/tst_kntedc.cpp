// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor's edit form as the user meets it, opened by the contractor logic in its edit
// transaction and shown modally: which tabs and lists it offers by the user's rights and the
// program variant, the caretaker picker, the buyer/supplier buttons, the value lists, the hidden
// web-access fields, the payment term and the price list's type and currency, the title of a new
// and of a stored contractor, and the refusals of the logic (the form kept open, the field focused,
// nothing written). What a save writes is read back through the test's own connection.

#include "CtcTestSupport.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "ZatwierdzonySql.h"
#include "uLogKnt.h"
#include "ufrKntEdc.h"
#include "uvynDbControls2.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

using namespace ctc_test;
namespace w = vyn::widgets;

// Named: the unity build joins the other tests' anonymous helpers.
namespace kntedc {

const QString kWszystkiePrawa = QStringLiteral(",UPR_CRM_OKN,UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ");

LogKnt &knt()
{
    return logika<LogKnt>("MI_KNT");
}

QStringList pozycje(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; c && i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// The list frames of the form's tabs, recording what they were asked with; each makes no list.
struct Ramki
{
    Ramki()
    {
        for (const char *n : {"MI_RBN", "MI_OKNZAL", "MI_ADR", "MI_K2K", "MI_POD"})
            zastepcy.push_back(std::make_unique<Zastepca<decltype(AppIF->ListFrames), TListFrameCreator>>(
                AppIF->ListFrames, AppIF->IConst(QLatin1String(n)),
                [this, n](int logika, int, TAppMapa *p, QWidget *) -> TvynFrame * {
                    wywolane << QLatin1String(n);
                    parametry[QLatin1String(n)] = p ? *p : TAppMapa();
                    logiki[QLatin1String(n)] = logika;
                    return nullptr;
                }));
    }
    QStringList wywolane;
    std::map<QString, TAppMapa> parametry;
    std::map<QString, int> logiki;
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->ListFrames), TListFrameCreator>>> zastepcy;
};

class KntEdc : public Crm
{
protected:
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki() + kWszystkiePrawa);
        komunikaty.clear();
    }
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }

    using Krok = std::function<void(TfrKntEdc &)>;

    // The step on the shown form; the form cancelled afterwards when still open. The logic's result.
    static int naFormie(const Krok &krok, const std::function<int()> &otworz)
    {
        ModalDriver kierowca;
        bool pokazany = false;
        kierowca.then([&](QWidget *okno) {
            [&] {
                auto *f = qobject_cast<TfrKntEdc *>(okno);
                ASSERT_NE(f, nullptr);
                pokazany = true;
                krok(*f);
                if (f->isVisible())
                    f->btAnuluj->setFocus(), f->btAnuluj->click();
            }();
            // A form a failed step left open is closed, never left to its own exec() to hang.
            EXPECT_FALSE(okno->isVisible());
            okno->hide();
        });
        const int wynik = otworz();
        EXPECT_TRUE(pokazany);
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }
    static int edytuj(const QString &id, const Krok &krok)
    {
        return naFormie(krok, [&] { return knt().Edytuj(id.toInt(), nullptr, nullptr, nullptr); });
    }
    static int dodaj(const Krok &krok)
    {
        return naFormie(krok, [&] { return knt().Dodaj(nullptr, nullptr, nullptr); });
    }
    static void zatwierdz(TfrKntEdc &f) { f.btZatwierdz->click(); }
    static void ustaw(TfrKntEdc &f, const char *kolumna, const QString &tekst)
    {
        f.Kontrolki->SetValueToControl(QLatin1String(kolumna), tekst);
    }
    template <class T = QWidget>
    static T *pole(const TfrKntEdc &f, const char *nazwa)
    {
        return f.findChild<T *>(QLatin1String(nazwa));
    }
    // The committed columns of the contractor joined by '|', NULL as "<NULL>".
    static QString kolumny(const QString &id, std::initializer_list<const char *> nazwy)
    {
        QStringList czesci;
        for (const char *n : nazwy)
            czesci << QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(300)), '<NULL>')").arg(QLatin1String(n));
        return tekst(QStringLiteral("SELECT %1 FROM KONTRAHENCI WHERE ID = %2").arg(czesci.join(u" || '|' || "), id));
    }
    static QStringList widoczneZakladki(const TfrKntEdc &f)
    {
        QStringList l;
        const QTabWidget *t = f.lcgPc->tabs();
        for (int i = 0; t && i < t->count(); ++i)
            if (t->isTabVisible(i))
                l << t->tabText(i);
        return l;
    }
};

// The tabs and their lists by the program variant and the contact-person right: a hidden tab gets
// no list; every list is keyed by the contractor inside the edit transaction.
TEST_F(KntEdc, ZakladkiIListyZalezne)
{
    const QString id = kontrahent(QStringLiteral("KE-ZAKL"));
    const QString program = IF->Knf(QStringLiteral("PROGRAM_NAME")).toString();
    const struct
    {
        const char *program;
        bool osoby;
        QStringList zakladki;
        QStringList listy;
    } przypadki[] = {
        {"TARVO",
         true,
         {"Szczegóły", "Dane handlowe", "Osoby kontaktowe", "Rachunki", "Inne", "Adresy", "Grupy",
          "Asortyment oferowany"},
         {"MI_RBN", "MI_OKNZAL", "MI_ADR", "MI_K2K", "MI_POD"}},
        {"ZUNO",
         true,
         {"Szczegóły", "Dane handlowe", "Osoby kontaktowe", "Inne", "Adresy", "Grupy", "Asortyment oferowany"},
         {"MI_OKNZAL", "MI_ADR", "MI_K2K", "MI_POD"}},
        {"TARVO",
         false,
         {"Szczegóły", "Dane handlowe", "Rachunki", "Inne", "Adresy", "Grupy", "Asortyment oferowany"},
         {"MI_RBN", "MI_ADR", "MI_K2K", "MI_POD"}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.program) + (p.osoby ? " z UPR_CRM_OKN" : " bez UPR_CRM_OKN"));
        IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
        IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QLatin1String(p.program));
        prawa(vyn::test::PrawaLogiki() + (p.osoby ? kWszystkiePrawa : QStringLiteral(",UPR_CRM_KNT_UZT")));
        Ramki ramki;
        edytuj(id, [&](TfrKntEdc &f) {
            EXPECT_EQ(widoczneZakladki(f), p.zakladki);
            EXPECT_FALSE(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgWww")));
        });
        EXPECT_EQ(ramki.wywolane, p.listy);
        const std::map<QString, std::pair<const char *, const char *>> oczekiwane = {
            {"MI_RBN", {"FK_KNT", " · RACHUNKI BANKOWE KONTRAHENTA · "}},
            {"MI_OKNZAL", {"FK_KNT", " · LISTA OSÓB KONTAKTOWYCH · "}},
            {"MI_ADR", {"FK_ADR_KNT", " · ADRESY · "}},
            {"MI_K2K", {"FK_K2K_KNT", " · GRUPY DO KTÓRYCH NALEŻY KONTRAHENT · "}},
            {"MI_POD", {"FK_POD_KNT", " · ASORTYMENT OFEROWANY · "}},
        };
        for (const QString &n : p.listy) {
            TAppMapa &m = ramki.parametry[n];
            EXPECT_EQ(m[QStringLiteral("_@FK_FIELD")], QLatin1String(oczekiwane.at(n).first)) << n.toStdString();
            EXPECT_EQ(m[QStringLiteral("_@TITLE")], QString::fromUtf8(oczekiwane.at(n).second)) << n.toStdString();
            EXPECT_EQ(m[QStringLiteral("_@FK_VALUE")], id) << n.toStdString();
            EXPECT_EQ(m[QStringLiteral("_@TRANSACTION")], QStringLiteral("1")) << n.toStdString();
        }
        if (ramki.logiki.count(QStringLiteral("MI_OKNZAL"))) {
            EXPECT_EQ(ramki.logiki[QStringLiteral("MI_OKNZAL")], IDX("MI_OKN"));
        }
    }
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), program);
}

// The caretaker picker by the two caretaker rights; a stored caretaker kept by a save, carer 0 kept
// by a user who may not choose one, the empty first position chosen stored as NULL.
TEST_F(KntEdc, Opiekun)
{
    const QString opiekun = nastepny("G_UZT_ID");
    wykonaj(
        QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA) VALUES (%1, 'KE-OPIEKUN', 'Opiekun')").arg(opiekun));
    const QString nieaktywny = nastepny("G_UZT_ID");
    wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA, NIEAKTYWNY) VALUES (%1, 'KE-NIEAKT', 'x', 1)")
                .arg(nieaktywny));
    const QString id = kontrahent(QStringLiteral("KE-OPIEKUN"), QStringLiteral("FK_UZT"), opiekun);
    const struct
    {
        const char *prawa;
        bool wlaczony;
    } przypadki[] = {{",UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ", true},
                     {",UPR_CRM_KNT_UZT", false},
                     {",UPR_CRM_KNT_NUZ", false},
                     {"", false}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.prawa);
        prawa(vyn::test::PrawaLogiki() + QLatin1String(p.prawa));
        EXPECT_GT(edytuj(id,
                         [&](TfrKntEdc &f) {
                             QWidget *picker = pole(f, "cbFk_Uzt");
                             EXPECT_EQ(picker->isEnabled(), p.wlaczony);
                             const QStringList l = pozycje(lista(picker));
                             EXPECT_EQ(l.value(0), QStringLiteral(" "));
                             EXPECT_TRUE(l.contains(QStringLiteral("KE-OPIEKUN")));
                             EXPECT_FALSE(l.contains(QStringLiteral("KE-NIEAKT")));
                             EXPECT_EQ(f.cbFk_Uzt->GetId(), opiekun.toInt());
                             zatwierdz(f);
                         }),
                  0);
        EXPECT_EQ(kolumny(id, {"FK_UZT"}), opiekun);
    }
    // A contractor of carer 0 saved by a user who may not choose a carer keeps 0: the list of own and
    // carer-less contractors (UPR_CRM_KNT_NUZ) still shows it.
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET FK_UZT = 0 WHERE ID = %1").arg(id));
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KNT_NUZ"));
    EXPECT_GT(edytuj(id, [&](TfrKntEdc &f) { zatwierdz(f); }), 0);
    EXPECT_EQ(kolumny(id, {"FK_UZT"}), QStringLiteral("0"));
    // The first position " " chosen by a user who may choose: no caretaker, NULL rather than 0.
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ"));
    EXPECT_GT(edytuj(id,
                     [&](TfrKntEdc &f) {
                         lista(pole(f, "cbFk_Uzt"))->setCurrentIndex(0);
                         EXPECT_EQ(f.cbFk_Uzt->GetId(), 0);
                         zatwierdz(f);
                     }),
              0);
    EXPECT_EQ(kolumny(id, {"FK_UZT"}), QStringLiteral("<NULL>"));
    prawa(vyn::test::PrawaLogiki());   // the fixture's rights for the tests after it
}

// The three buttons of the header over the two stored flags.
TEST_F(KntEdc, OdbiorcaIDostawca)
{
    const struct
    {
        const char *zapisane;   // ODBIORCA, DOSTAWCA
        const char *pokazany;
        const char *klik;   // none: saved without a click
        const char *wynik;
    } przypadki[] = {
        {"0, 0", "rbOdbiorca", nullptr, "0|0"},          {"0, 0", "rbOdbiorca", "rbOdbiorca", "1|0"},
        {"0, 0", "rbOdbiorca", "rbDostawca", "0|1"},     {"0, 0", "rbOdbiorca", "rbOdbiorcaIDostawca", "1|1"},
        {"1, 1", "rbOdbiorcaIDostawca", nullptr, "1|1"}, {"0, 1", "rbDostawca", nullptr, "0|1"},
        {"1, 0", "rbOdbiorca", nullptr, "1|0"},          {"1, 1", "rbOdbiorcaIDostawca", "rbOdbiorca", "1|0"},
    };
    int n = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.zapisane) + " " + (p.klik ? p.klik : "-"));
        const QString id = kontrahent(QStringLiteral("KE-OD-%1").arg(++n), QStringLiteral("ODBIORCA, DOSTAWCA"),
                                      QLatin1String(p.zapisane));
        EXPECT_GT(edytuj(id,
                         [&](TfrKntEdc &f) {
                             EXPECT_TRUE(pole<QRadioButton>(f, p.pokazany)->isChecked());
                             if (p.klik)
                                 pole<QRadioButton>(f, p.klik)->click();
                             zatwierdz(f);
                         }),
                  0);
        EXPECT_EQ(kolumny(id, {"ODBIORCA", "DOSTAWCA"}), QLatin1String(p.wynik));
    }
}

// Countries and regions from the stored contractors; the fixed voivodeships with free text.
TEST_F(KntEdc, ListyWartosci)
{
    kontrahent(QStringLiteral("KE-L1"), QStringLiteral("KRAJ, REGION"), QStringLiteral("'Niemcy', 'Północ'"));
    kontrahent(QStringLiteral("KE-L2"), QStringLiteral("KRAJ, REGION"), QStringLiteral("'Polska', ''"));
    const QString id = kontrahent(QStringLiteral("KE-L3"));
    EXPECT_GT(edytuj(id,
                     [&](TfrKntEdc &f) {
                         QStringList kraje = pozycje(lista(pole(f, "cbKraj")));
                         EXPECT_TRUE(kraje.contains(QStringLiteral("Niemcy")));
                         EXPECT_TRUE(kraje.contains(QStringLiteral("Polska")));
                         EXPECT_FALSE(kraje.contains(QString())) << kraje.join(u',').toStdString();
                         EXPECT_EQ(kraje.removeDuplicates(), 0);
                         const QStringList regiony = pozycje(lista(pole(f, "cbRegion")));
                         ASSERT_GE(regiony.size(), 2);
                         EXPECT_TRUE(regiony.contains(QStringLiteral("Północ")));
                         EXPECT_EQ(regiony.last(), QString());
                         EXPECT_EQ(regiony.count(QString()), 1);
                         QComboBox *woj = lista(pole(f, "cbWojewodztwo"));
                         const QStringList wojewodztwa = pozycje(woj);
                         ASSERT_EQ(wojewodztwa.size(), 17);
                         EXPECT_EQ(wojewodztwa.first(), QString());
                         EXPECT_EQ(wojewodztwa.at(1), QStringLiteral("dolnośląskie"));
                         EXPECT_EQ(wojewodztwa.last(), QStringLiteral("zachodniopomorskie"));
                         ASSERT_TRUE(woj->isEditable());
                         woj->setEditText(QStringLiteral("własne"));
                         zatwierdz(f);
                     }),
              0);
    EXPECT_EQ(kolumny(id, {"WOJEWODZTWO"}), QStringLiteral("własne"));
}

// The web-access tab is never shown, yet its four columns go back as stored; the login fields follow
// the web-access box.
TEST_F(KntEdc, DostepInternetowyZapisanyBezZmian)
{
    const QString skrot = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString id = kontrahent(QStringLiteral("KE-WWW"), QStringLiteral("INTERNET, LOGIN, HASLO, DEALER"),
                                  QStringLiteral("1, 'klient@example.com', '%1', '1'").arg(skrot));
    EXPECT_GT(edytuj(id,
                     [&](TfrKntEdc &f) {
                         EXPECT_FALSE(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgWww")));
                         for (const char *k : {"edLogin", "edHaslo", "ckDealer"})
                             EXPECT_TRUE(pole(f, k)->isEnabled()) << k;
                         zatwierdz(f);
                     }),
              0);
    EXPECT_EQ(kolumny(id, {"INTERNET", "LOGIN", "HASLO", "DEALER"}),
              QString(QStringLiteral("1|klient@example.com|") + skrot + QStringLiteral("|1")));
    const QString bez = kontrahent(QStringLiteral("KE-WWW0"), QStringLiteral("INTERNET"), QStringLiteral("0"));
    edytuj(bez, [&](TfrKntEdc &f) {
        auto *internet = pole<w::CheckBoxEdit>(f, "ckInternet");
        for (const bool zaznaczony : {false, true}) {
            if (zaznaczony)
                internet->changeValue(true);
            for (const char *k : {"edLogin", "edHaslo", "ckDealer"})
                EXPECT_EQ(pole(f, k)->isEnabled(), zaznaczony) << k;
        }
    });
}

// The payment term follows the chosen payment method and takes typing, also on an existing
// contractor (a method's term that is no number shows 0: the column is a number here, so only the
// follow is shown).
TEST_F(KntEdc, TerminZaplatyZaSposobemZaplaty)
{
    const QString szp = nastepny("G_SZP_ID");
    wykonaj(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY, KOLEJNOSC) "
                           "VALUES (%1, 'KE-PRZELEW', 'Przelew', 21, 5)")
                .arg(szp));
    const QString id = kontrahent(QStringLiteral("KE-SZP"));
    EXPECT_GT(edytuj(id,
                     [&](TfrKntEdc &f) {
                         auto *termin = pole<w::CalcEdit>(f, "meTermin_Zaplaty");
                         EXPECT_FALSE(termin->isReadOnly());
                         EXPECT_TRUE(termin->isEnabled());
                         QComboBox *c = lista(pole(f, "cbFk_Szp"));
                         const int i = c->findText(QStringLiteral("KE-PRZELEW"));
                         ASSERT_GE(i, 0);
                         wybierz(c, i);
                         EXPECT_EQ(termin->text().toInt(), 21);
                         zatwierdz(f);
                     }),
              0);
    EXPECT_EQ(kolumny(id, {"FK_SZP", "TERMIN_ZAPLATY"}), QString(szp + QStringLiteral("|21")));
}

// The price list's price type and its currency's code in both currency fields.
TEST_F(KntEdc, CennikPokazujeCenyIWalute)
{
    const QString cnn = nastepny("G_CNN_ID");
    wykonaj(
        QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD, BRUTTO) VALUES (%1, 2, 'KE-EUR-BRUTTO', 1)").arg(cnn));
    const QString id = kontrahent(QStringLiteral("KE-CNN"));
    EXPECT_GT(edytuj(id,
                     [&](TfrKntEdc &f) {
                         const auto pokazane = [&]() -> QString {
                             return pole<w::TextEdit>(f, "edCeny")->text() + u'|'
                                 + pole<w::TextEdit>(f, "edWaluta")->text() + u'|'
                                 + pole<w::TextEdit>(f, "edWaluta2")->text();
                         };
                         EXPECT_EQ(pokazane(), QStringLiteral("Netto|PLN|PLN"));
                         QComboBox *c = lista(pole(f, "cbFk_Cnn"));
                         const int i = c->findText(QStringLiteral("KE-EUR-BRUTTO"));
                         ASSERT_GE(i, 0);
                         wybierz(c, i);
                         EXPECT_EQ(pokazane(), QStringLiteral("Brutto|EUR|EUR"));
                         zatwierdz(f);
                     }),
              0);
    EXPECT_EQ(kolumny(id, {"FK_CNN"}), cnn);
}

// A new contractor's title and its save with NOWY 0 and no caretaker; a stored one's title.
TEST_F(KntEdc, NowyIEdytowanyKontrahent)
{
    QString nowy;
    const int wynik = dodaj([&](TfrKntEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWY KONTRAHENT · "));
        nowy = f.PkValue;
        ustaw(f, "KOD", QStringLiteral("KE-NOWY"));
        ustaw(f, "NAZWA", QStringLiteral("Nowy sp. z o.o."));
        zatwierdz(f);
    });
    ASSERT_GT(wynik, 0);
    EXPECT_EQ(QString::number(wynik), nowy);
    EXPECT_EQ(kolumny(nowy, {"KOD", "NAZWA", "NOWY", "FK_UZT", "NIP_KRAJ", "MAX_KREDYT", "ODBIORCA", "DOSTAWCA"}),
              QStringLiteral("KE-NOWY|Nowy sp. z o.o.|0|<NULL>|PL|1000.0000|1|1"));
    edytuj(nowy, [&](TfrKntEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA KONTRAHENTA · "));
        // The first two tabs, as pictures when screenshots are asked for.
        for (const auto &[strona, nazwa] : {std::pair{0, "knt_edc_szczegoly"}, std::pair{1, "knt_edc_dane_handlowe"}}) {
            f.lcgPc->setItemIndex(strona);
            QCoreApplication::processEvents();
            obraz(&f, nazwa);
        }
    });
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The logic's refusals: the Polish message, the field focused, the form open, nothing written.
TEST_F(KntEdc, OdmowyZostawiajaFormularzOtwarty)
{
    kontrahent(QStringLiteral("KE-ZAJETY"));
    const struct
    {
        const char *opis;
        std::initializer_list<std::pair<const char *, const char *>> wartosci;
        const char *komunikat;
        const char *kontrolka;
    } przypadki[] = {
        {"brak przedrostka NIP",
         {{"KRAJ_STATUS", "1"}, {"NIP_KRAJ", ""}},
         "Dla kontrahenta innego niż krajowy należy wypełnić pole przedrostka NIP",
         "edNip_Kraj"},
        {"kod zajęty", {{"KOD", "KE-ZAJETY"}}, "Pole 'Kod' powinno mieć unikalną wartość.", "edKod"},
        {"rabat", {{"RABAT", "150"}}, "Niepoprawna wartość rabatu.", "meRabat"},
    };
    int n = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QString id = kontrahent(QStringLiteral("KE-ODM-%1").arg(++n));
        const QString przed = kolumny(id, {"KOD", "KRAJ_STATUS", "NIP_KRAJ", "RABAT", "NAZWA"});
        komunikaty.clear();
        edytuj(id, [&](TfrKntEdc &f) {
            ustaw(f, "NAZWA", QStringLiteral("zmieniona"));
            for (const auto &[kolumna, wartosc] : p.wartosci)
                ustaw(f, kolumna, QString::fromUtf8(wartosc));
            zatwierdz(f);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.komunikat));
            QWidget *k = pole(f, p.kontrolka);
            ASSERT_NE(k, nullptr);
            QWidget *fokus = f.focusWidget();
            EXPECT_TRUE(fokus && (fokus == k || k->isAncestorOf(fokus)))
                << (fokus ? fokus->objectName().toStdString() : "brak");
        });
        EXPECT_EQ(kolumny(id, {"KOD", "KRAJ_STATUS", "NIP_KRAJ", "RABAT", "NAZWA"}), przed);
    }
}

}   // namespace kntedc
