// SPDX-License-Identifier: GPL-3.0-or-later
// A warehouse clerk's first receipt: Magazyn › Dostawy opens the receipts list, its own "Dodaj"
// leads through the kind's choice, the header form, the line list with its product choice and line
// form, the approving button, the approval dialog and the after-approval dialog to an approved
// document, read back from a second connection. Then the list's own "Edytuj" and "Usuń" on it, and
// a user without the receipts' right at the same list. Each modal window is answered by what it
// is (DialogAnswers) and photographed.
#include "ProgramTestSupport.h"

#include "EditorTypes.h"
#include "uxfmListaBazowa.h"
#include "uxfrEdycja.h"
#include "uxfrLista.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using namespace program;

QString tytul(QWidget *okno)
{
    TxfmListaBazowa *r = ramka(okno);
    return r ? r->getTitle() : okno->windowTitle();
}

void wpisz(QWidget *okno, const char *pole, double wartosc)
{
    auto *e = okno->findChild<vyn::widgets::EditorWidget *>(QLatin1String(pole));
    ASSERT_NE(e, nullptr) << pole;
    e->changeValue(wartosc);
}

const QString kBrakUprawnien = QStringLiteral("Nie masz wystarczających uprawnień do wykonania tej operacji.");

class SpacerDostawa : public Program
{
protected:
    void SetUp() override
    {
        Program::SetUp();
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN, FK_JM) VALUES (NEXT VALUE FOR "
                               "G_PRD_ID, 'ŚRUBA-M8-%1', 'Śruba M8x40', 1, 1)")
                    .arg(++m_numer));
        produkt =
            wartoscZBazy(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = 'ŚRUBA-M8-%1'").arg(m_numer)).toInt();
        ASSERT_GT(produkt, 0);
    }

    // The receipts list as Magazyn › Dostawy opens it.
    TxfmListaBazowa *listaDostaw()
    {
        QTabWidget *taby = okno->cxPageControl1;
        if (taby->count() == 0)
            return nullptr;
        EXPECT_EQ(taby->tabText(taby->currentIndex()), QStringLiteral(" · PRZYJĘCIA MAGAZYNOWE · "));
        auto *lista = taby->currentWidget()->findChild<TxfmListaBazowa *>();
        return lista ? lista : qobject_cast<TxfmListaBazowa *>(taby->currentWidget());
    }

    // Runs the command with each modal window it opens answered by what it is (its list frame's
    // class, else its own class), in whatever order the program opens them; each opening is noted
    // in okna and photographed. Windows without a step are noted "(nieznane)" and cancelled.
    void przebieg(const QString &nazwa, const std::function<void()> &polecenie)
    {
        okna.clear();
        DialogAnswers odpowiedzi;
        for (std::size_t i = 0; i < kroki.size() + 1; ++i)
            odpowiedzi.then([this, nazwa](QWidget *o) { krok(nazwa, o); });
        polecenie();
        QCoreApplication::processEvents();
        nieodpowiedziane = odpowiedzi.unanswered();
    }

    // A new receipt of 100 at 0,35 from the list's own "Dodaj" to its approval: its key.
    int przyjmij(TxfmListaBazowa *lista)
    {
        kroki.clear();
        // The kind's choice stands on the list's kind.
        kroki[QStringLiteral("TfmDkmLst")] = [&](QWidget *o) {
            EXPECT_EQ(ramka(o)->BiezaceId(),
                      wartoscZBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ'")).toInt());
            EXPECT_TRUE(nacisnij(o, "btWybierz"));
        };
        kroki[QStringLiteral("TfrDewEdc")] = [&](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
        // The new document's line list offers the product choice at once (nested here); then it
        // shows the line and approves: "Zapisz i zatwierdź dokument".
        kroki[QStringLiteral("TfmPbfLst")] = [&](QWidget *o) {
            QCoreApplication::processEvents();
            ramka(o)->Refresh(0);
            linie = ramka(o)->SaRekordy() ? 1 : 0;
            zdjecie(o, QStringLiteral("dostawa_specyfikacja_z_pozycja"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        };
        // A choice adds its line through the line form; the choice stays open for the next one,
        // until "Zakończ".
        kroki[QStringLiteral("TfmSmgPrLst")] = [&](QWidget *o) {
            TxfmListaBazowa *r = ramka(o);
            r->Refresh(produkt);
            EXPECT_EQ(r->BiezaceId(), produkt);
            EXPECT_TRUE(nacisnij(o, "btWybierz"));
            zdjecie(o, QStringLiteral("dostawa_wybor_po_dodaniu"));
            EXPECT_TRUE(nacisnij(o, "btAnuluj"));
        };
        kroki[QStringLiteral("TfrPbfEdc")] = [&](QWidget *o) {
            wpisz(o, "meIlosc_Jm", 100.0);
            wpisz(o, "meCena_Zakupu_Jm", 0.35);
            zdjecie(o, QStringLiteral("dostawa_pozycja_wypelniona"));
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        };
        kroki[QStringLiteral("TfrDewZatwierdzDlg")] = [&](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
        linie = -1;
        przebieg(QStringLiteral("dostawa"), [&] { lista->sbDodaj->click(); });
        kroki.clear();
        return wartoscZBazy(QStringLiteral("SELECT MAX(FK_DEW) FROM DOKUMENTY_POZYCJE WHERE FK_PRD = %1").arg(produkt))
            .toInt();
    }

    // The document as another connection reads it: kind, status, its lines of the product at
    // 100 szt. for 0,35, and the remarks; empty when it is gone.
    QString dokument(int id) const
    {
        vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction tr(drugie);
        const QString wynik =
            drugie
                .selectValue(tr,
                             QStringLiteral("SELECT D.KOD || ' ' || E.STATUS || ' ' || (SELECT COUNT(*) FROM "
                                            "DOKUMENTY_POZYCJE P WHERE P.FK_DEW = E.ID AND P.FK_PRD = ? AND "
                                            "P.ILOSC = 100 AND P.JM_KOD = 'szt.' AND P.CENA_ZAKUPU = 0.35) || ' ' || "
                                            "COALESCE(E.UWAGI, '') FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON "
                                            "D.ID = E.FK_DKM WHERE E.ID = ?"),
                             {produkt, id})
                .toString()
                .trimmed();
        tr.commit();
        return wynik;
    }

    double stan() const
    {
        vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction tr(drugie);
        const double ilosc =
            drugie
                .selectValue(tr, QStringLiteral("SELECT COALESCE(SUM(ILOSC), 0) FROM STANY WHERE FK_PRD = ?"),
                             {produkt})
                .toDouble();
        tr.commit();
        return ilosc;
    }

    QString przebiegTekst() const { return okna.join(u'\n'); }

    int produkt = 0;
    int linie = -1;
    int nieodpowiedziane = 0;
    QStringList okna;
    std::map<QString, std::function<void(QWidget *)>> kroki;

private:
    void krok(const QString &nazwa, QWidget *o)
    {
        QCoreApplication::processEvents();
        const QString k = klucz(o);
        okna << k + QStringLiteral(": ") + tytul(o);
        zdjecie(o, QStringLiteral("%1_%2_%3").arg(nazwa).arg(okna.size(), 2, 10, QLatin1Char('0')).arg(k));
        if (const auto it = kroki.find(k); it != kroki.end())
            it->second(o);
        else
            okna.back() += QStringLiteral(" (nieznane)");
    }
    static QString klucz(QWidget *o)
    {
        TxfmListaBazowa *r = ramka(o);
        return QString::fromLatin1(r ? r->metaObject()->className() : o->metaObject()->className());
    }

    static inline int m_numer = 0;
};

TEST_F(SpacerDostawa, OdDostawyDoZatwierdzonegoPrzyjecia)
{
    const int przed = wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")).toInt();
    TfrMain &glowne = pokazane();
    ASSERT_TRUE(kliknij("nbgrMagazyn", "nbiDewDs"));
    TxfmListaBazowa *lista = listaDostaw();
    ASSERT_NE(lista, nullptr);
    zdjecie(&glowne, QStringLiteral("dostawa_00_lista"));

    const int id = przyjmij(lista);
    zdjecie(&glowne, QStringLiteral("dostawa_10_lista_po"));

    const QStringList kolejnosc{
        QStringLiteral("TfmDkmLst:  · WYBIERZ TYP DOKUMENTU · "),  QStringLiteral("TfrDewEdc: Tarvo test"),
        QStringLiteral("TfmSmgPrLst:  · STANY MAGAZYNOWE · "),     QStringLiteral("TfrPbfEdc: Tarvo test"),
        QStringLiteral("TfmPbfLst:  · SPECYFIKACJA DOKUMENTU · "), QStringLiteral("TfrDewZatwierdzDlg: Tarvo test")};
    EXPECT_EQ(okna, kolejnosc);
    EXPECT_EQ(nieodpowiedziane, 0) << qPrintable(przebiegTekst());
    EXPECT_EQ(linie, 1) << qPrintable(przebiegTekst());
    EXPECT_EQ(komunikaty.texts(), QStringList()) << qPrintable(przebiegTekst());
    EXPECT_EQ(bledyLogu(), QStringList());

    // The document as another connection reads it, and the stock that took the receipt.
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")).toInt(), przed + 1);
    EXPECT_EQ(dokument(id), QStringLiteral("PZ 2 1"));
    EXPECT_EQ(stan(), 100.0);
}

// The list's own "Edytuj" and "Usuń" on the approved receipt: an approved warehouse document is
// neither edited (its status is named, no window opens, nothing changes) nor deleted (it must go back
// to draft first, which the refusal says), its stock staying.
TEST_F(SpacerDostawa, EdytujIUsunZatwierdzonePrzyjecieZListy)
{
    pokazane();
    ASSERT_TRUE(kliknij("nbgrMagazyn", "nbiDewDs"));
    TxfmListaBazowa *lista = listaDostaw();
    ASSERT_NE(lista, nullptr);
    const int id = przyjmij(lista);
    ASSERT_EQ(dokument(id), QStringLiteral("PZ 2 1"));
    komunikaty.clear();

    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    przebieg(QStringLiteral("edycja"), [&] { lista->sbEdytuj->click(); });
    EXPECT_EQ(okna, QStringList());
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nieodpowiedni status dokumentu do wykonania tej operacji.")});
    EXPECT_EQ(dokument(id), QStringLiteral("PZ 2 1"));
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1 AND "
                                          "COALESCE(EDYCJA, 0) = 0")
                               .arg(id))
                  .toInt(),
              1)
        << "the edit mark is not left on";

    // "Usuń" is refused before the delete's question: the document and its stock stay.
    komunikaty.clear();
    przebieg(QStringLiteral("usuwanie"), [&] { lista->sbUsun->click(); });
    EXPECT_EQ(okna, QStringList());
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można usunąć zatwierdzonego dokumentu magazynowego. "
                                         "Aby go usunąć, przywróć go najpierw do brudnopisu.")});
    EXPECT_EQ(dokument(id), QStringLiteral("PZ 2 1"));
    EXPECT_EQ(stan(), 100.0);
    EXPECT_EQ(lista->BiezaceId(), id) << "the list still shows it";
    EXPECT_EQ(bledyLogu(), QStringList());
}

// A user without the receipts' right: the navigation bar does not offer "Dostawy"; the list opened
// by the same command anyway refuses its own "Dodaj" and "Usuń" with the rights message and opens
// no window, its "Edytuj" opens the receipt only to be read, and nothing is written.
TEST_F(SpacerDostawa, BezPrawaDostawListaOdmawia)
{
    pokazane();
    ASSERT_TRUE(kliknij("nbgrMagazyn", "nbiDewDs"));
    TxfmListaBazowa *jana = listaDostaw();
    ASSERT_NE(jana, nullptr);
    const int id = przyjmij(jana);
    ASSERT_EQ(dokument(id), QStringLiteral("PZ 2 1"));
    zamknijOkno();

    // She logs in next.
    polacz();
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO UZYTKOWNICY (ID, KOD, ADMINISTRATOR) VALUES (902, 'OLA', 0) "
                           "MATCHING (ID)"));
    wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY_UPRAWNIENIA WHERE ID = 902"));
    wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) SELECT 902, ID, 1 FROM "
                           "UPRAWNIENIA WHERE KOD NOT STARTING WITH 'UPR_MGZ_DST'"));
    const QString prawa = wartoscZBazy(QStringLiteral("SELECT LIST(U.KOD, ',') FROM UPRAWNIENIA U JOIN "
                                                      "UZYTKOWNICY_UPRAWNIENIA P ON P.FK_UPR = U.ID WHERE P.ID = 902"))
                              .toString();
    ASSERT_FALSE(prawa.isEmpty());
    AppData->Uzytkownik() = {{"ID", "902"}, {"KOD", "OLA"}, {"ADMINISTRATOR", "0"}, {"UPRAWNIENIA", prawa}};
    AppData->Sesja() = {{"UZT_ID", "902"}, {"KMP_ID", "901"}};

    TfrMain &glowne = pokazane();
    EXPECT_FALSE(kliknij("nbgrMagazyn", "nbiDewDs")) << "the bar offers Dostawy";
    const int pozycja = glowne.nbMain->itemIndex(QStringLiteral("nbiDewDs"));
    ASSERT_GE(pozycja, 0);
    glowne.WykonajPolecenie(glowne.nbMain->itemTag(pozycja));
    QCoreApplication::processEvents();
    TxfmListaBazowa *lista = listaDostaw();
    ASSERT_NE(lista, nullptr);
    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    zdjecie(&glowne, QStringLiteral("bez_prawa_lista"));

    const int dokumentow = wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")).toInt();
    const std::pair<const char *, QToolButton *> przyciski[] = {
        {"Dodaj", lista->sbDodaj}, {"Edytuj", lista->sbEdytuj}, {"Usuń", lista->sbUsun}};
    QString podglad;
    kroki[QStringLiteral("TfrDewEdc")] = [&](QWidget *o) {
        podglad = static_cast<TxfrEdycja *>(o)->stxTytul->text();
        static_cast<QDialog *>(o)->reject();
    };
    for (const auto &[nazwa, przycisk] : przyciski) {
        SCOPED_TRACE(nazwa);
        const bool czytany = przycisk == lista->sbEdytuj;
        komunikaty.clear();
        przebieg(QString::fromUtf8(nazwa), [&] { przycisk->click(); });
        EXPECT_EQ(okna.size(), czytany ? 1 : 0) << qPrintable(okna.join(u'\n'));
        EXPECT_EQ(komunikaty.texts(), czytany ? QStringList() : QStringList{kBrakUprawnien});
        EXPECT_EQ(podglad.startsWith(QStringLiteral(" · PODGLĄD DOKUMENTU PZ")), czytany) << qPrintable(podglad);
        podglad.clear();
        EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")).toInt(), dokumentow);
        EXPECT_EQ(dokument(id), QStringLiteral("PZ 2 1"));
        EXPECT_EQ(stan(), 100.0);
    }
    EXPECT_EQ(bledyLogu(), QStringList());
}

// An issue of the received product on a gross price list (the basic list made gross, the product's
// price 123,00 on it, 23 % VAT), from Magazyn › Wydania › Dodaj with the product's real price lookup:
// the line form shows the gross price and computes the net prices and the VAT amount as it opens and
// after the quantity changes; the approved line holds the prices.
TEST_F(SpacerDostawa, WydanieNaCennikuBruttoPokazujeCenyNettoIVat)
{
    pokazane();
    ASSERT_TRUE(kliknij("nbgrMagazyn", "nbiDewDs"));
    TxfmListaBazowa *dostawy = listaDostaw();
    ASSERT_NE(dostawy, nullptr);
    przyjmij(dostawy);
    ASSERT_EQ(stan(), 100.0);
    const QString cennik = wartoscZBazy(QStringLiteral("SELECT CNN_PODSTAWOWY FROM STALE_SYSTEMOWE")).toString();
    wykonaj(QStringLiteral("UPDATE CENNIKI SET BRUTTO = 1 WHERE ID = %1").arg(cennik));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_SVT_SPRZEDAZ = 1, DO_SPRZEDAZY = 1 WHERE ID = %1").arg(produkt));
    wykonaj(QStringLiteral(
                "UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT VALUE FOR G_CEN_ID, "
                "%1, %2, 123, 123) MATCHING (FK_CNN, FK_PRD)")
                .arg(cennik)
                .arg(produkt));
    komunikaty.clear();

    ASSERT_TRUE(kliknij("nbgrMagazyn", "nbiDewWd"));
    QTabWidget *taby = okno->cxPageControl1;
    auto *wydania = taby->currentWidget()->findChild<TxfmListaBazowa *>();
    if (!wydania)
        wydania = qobject_cast<TxfmListaBazowa *>(taby->currentWidget());
    ASSERT_NE(wydania, nullptr);

    struct Ceny
    {
        QString bazowa, zRabatem, bazowaNb, zRabatemNb, vat;
        bool operator==(const Ceny &) const = default;
    };
    const auto ceny = [](QWidget *o) {
        const auto t = [o](const char *nazwa) {
            auto *e = o->findChild<vyn::widgets::EditorWidget *>(QLatin1String(nazwa));
            if (!e)
                return QStringLiteral("(brak %1)").arg(QLatin1String(nazwa));
            // What the user reads in the field.
            const auto *linia = e->findChild<QLineEdit *>();
            return linia ? linia->text() : e->value().toString();
        };
        return Ceny{t("meCena_Sprzedazy"), t("meCena_Z_Rabatem"), t("meCena_Sprzedazy_NB"), t("meCena_Z_Rabatem_NB"),
                    t("meKwota_Vat")};
    };
    std::vector<Ceny> widziane;
    kroki[QStringLiteral("TfmDkmLst")] = [&](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btWybierz")); };
    kroki[QStringLiteral("TfrDewEdc")] = [&](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    kroki[QStringLiteral("TfmRbfLst")] = [&](QWidget *o) {
        QCoreApplication::processEvents();
        ramka(o)->Refresh(0);
        linie = ramka(o)->SaRekordy() ? 1 : 0;
        zdjecie(o, QStringLiteral("wydanie_specyfikacja"));
        EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
    };
    kroki[QStringLiteral("TfmSmgWdLst")] = [&](QWidget *o) {
        TxfmListaBazowa *r = ramka(o);
        r->Refresh(produkt);
        EXPECT_EQ(r->BiezaceId(), produkt);
        EXPECT_TRUE(nacisnij(o, "btWybierz"));
        EXPECT_TRUE(nacisnij(o, "btAnuluj"));
    };
    kroki[QStringLiteral("TfrRbfEdc")] = [&](QWidget *o) {
        QCoreApplication::processEvents();
        widziane.push_back(ceny(o));
        zdjecie(o, QStringLiteral("wydanie_pozycja_brutto"));
        wpisz(o, "meIlosc_Jm", 2.0);
        QCoreApplication::processEvents();
        widziane.push_back(ceny(o));
        zdjecie(o, QStringLiteral("wydanie_pozycja_brutto_ilosc_2"));
        EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
    };
    kroki[QStringLiteral("TfrDewZatwierdzDlg")] = [&](QWidget *o) { EXPECT_TRUE(nacisnij(o, "btZatwierdz")); };
    linie = -1;
    przebieg(QStringLiteral("wydanie"), [&] { wydania->sbDodaj->click(); });

    const Ceny oczekiwane{QStringLiteral("123,00"), QStringLiteral("123,00"), QStringLiteral("100,00"),
                          QStringLiteral("100,00"), QStringLiteral("23,00")};
    ASSERT_EQ(widziane.size(), 2u) << qPrintable(przebiegTekst());
    for (const Ceny &c : widziane) {
        EXPECT_EQ(c.bazowa, oczekiwane.bazowa);
        EXPECT_EQ(c.zRabatem, oczekiwane.zRabatem);
        EXPECT_EQ(c.bazowaNb, oczekiwane.bazowaNb);
        EXPECT_EQ(c.zRabatemNb, oczekiwane.zRabatemNb);
        EXPECT_EQ(c.vat, oczekiwane.vat);
    }
    EXPECT_EQ(nieodpowiedziane, 0) << qPrintable(przebiegTekst());
    EXPECT_EQ(linie, 1) << qPrintable(przebiegTekst());
    EXPECT_EQ(komunikaty.texts(), QStringList()) << qPrintable(przebiegTekst());
    EXPECT_EQ(bledyLogu(), QStringList());
    EXPECT_EQ(stan(), 98.0);
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT FIRST 1 P.CENA_WALUTA || ' ' || P.CENA_BRUTTO || ' ' || "
                                          "P.RD__CENA_NETTO || ' ' || CAST(P.ILOSC AS INTEGER) "
                                          "FROM DOKUMENTY_POZYCJE P JOIN DOKUMENTY_EWIDENCJA E ON E.ID = P.FK_DEW "
                                          "WHERE P.FK_PRD = %1 AND E.STATUS = 2 ORDER BY P.ID DESC")
                               .arg(produkt))
                  .toString(),
              QStringLiteral("123.0000 1 100.0000 2"))
        << "gross price, the gross flag, the net price, the quantity";
}

}   // namespace
