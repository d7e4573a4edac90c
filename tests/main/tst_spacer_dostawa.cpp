// SPDX-License-Identifier: GPL-3.0-or-later
// A warehouse clerk's first receipt: Magazyn › Dostawy opens the receipts list, its own "Dodaj"
// leads through the kind's choice, the header form, the line list with its product choice and line
// form, the approving button, the approval dialog and the after-approval dialog to an approved
// document, read back from a second connection. Each modal window is answered in the order it
// opens (DialogAnswers) and photographed; no message box shows on the way.
#include "ProgramTestSupport.h"

#include "EditorTypes.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"

#include <QToolButton>

namespace {

using namespace program;

// The list window's frame, or null for another window.
TxfmListaBazowa *ramka(QWidget *okno)
{
    auto *lista = qobject_cast<TxfrLista *>(okno);
    return lista ? lista->RamkaAktywna : nullptr;
}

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

class SpacerDostawa : public Program
{};

TEST_F(SpacerDostawa, OdDostawyDoZatwierdzonegoPrzyjecia)
{
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN, FK_JM) VALUES (NEXT VALUE FOR "
                           "G_PRD_ID, 'ŚRUBA-M8', 'Śruba M8x40', 1, 1)"));
    const int produkt = wartoscZBazy(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = 'ŚRUBA-M8'")).toInt();
    ASSERT_GT(produkt, 0);
    const int przed = wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")).toInt();

    TfrMain &glowne = pokazane();
    ASSERT_TRUE(kliknij("nbgrMagazyn", "nbiDewDs"));
    QTabWidget *taby = glowne.cxPageControl1;
    ASSERT_GT(taby->count(), 0);
    EXPECT_EQ(taby->tabText(taby->currentIndex()), QStringLiteral(" · PRZYJĘCIA MAGAZYNOWE · "));
    auto *lista = taby->currentWidget()->findChild<TxfmListaBazowa *>();
    if (!lista)
        lista = qobject_cast<TxfmListaBazowa *>(taby->currentWidget());
    ASSERT_NE(lista, nullptr);
    zdjecie(&glowne, QStringLiteral("dostawa_00_lista"));

    // Each window is answered by what it is (its list frame's class, else its name), in whatever
    // order the program opens them; each opening is noted and photographed.
    QStringList okna;
    int linie = -1;
    std::map<QString, std::function<void(QWidget *)>> kroki;
    const auto klucz = [](QWidget *okno) {
        TxfmListaBazowa *r = ramka(okno);
        return QString::fromLatin1(r ? r->metaObject()->className() : okno->metaObject()->className());
    };
    const auto krok = [&](QWidget *okno) {
        QCoreApplication::processEvents();
        const QString k = klucz(okno);
        okna << k + QStringLiteral(": ") + tytul(okno);
        zdjecie(okno, QStringLiteral("dostawa_%1_%2").arg(okna.size(), 2, 10, QLatin1Char('0')).arg(k));
        if (const auto it = kroki.find(k); it != kroki.end())
            it->second(okno);
        else
            okna.back() += QStringLiteral(" (nieznane)");
    };
    // The kind's choice stands on the list's kind.
    kroki[QStringLiteral("TfmDkmLst")] = [&](QWidget *okno) {
        EXPECT_EQ(ramka(okno)->BiezaceId(),
                  wartoscZBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ'")).toInt());
        EXPECT_TRUE(nacisnij(okno, "btWybierz"));
    };
    kroki[QStringLiteral("TfrDewEdc")] = [&](QWidget *okno) { EXPECT_TRUE(nacisnij(okno, "btZatwierdz")); };
    // The new document's line list offers the product choice at once (nested here); then it shows
    // the line and approves: "Zapisz i zatwierdź dokument".
    kroki[QStringLiteral("TfmPbfLst")] = [&](QWidget *okno) {
        QCoreApplication::processEvents();
        ramka(okno)->Refresh(0);
        linie = ramka(okno)->SaRekordy() ? 1 : 0;
        zdjecie(okno, QStringLiteral("dostawa_specyfikacja_z_pozycja"));
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
    };
    // A choice adds its line through the line form; the choice stays open for the next one,
    // until "Zakończ".
    kroki[QStringLiteral("TfmSmgPrLst")] = [&](QWidget *okno) {
        TxfmListaBazowa *r = ramka(okno);
        r->Refresh(produkt);
        EXPECT_EQ(r->BiezaceId(), produkt);
        EXPECT_TRUE(nacisnij(okno, "btWybierz"));
        zdjecie(okno, QStringLiteral("dostawa_wybor_po_dodaniu"));
        EXPECT_TRUE(nacisnij(okno, "btAnuluj"));
    };
    kroki[QStringLiteral("TfrPbfEdc")] = [&](QWidget *okno) {
        wpisz(okno, "meIlosc_Jm", 100.0);
        wpisz(okno, "meCena_Zakupu_Jm", 0.35);
        zdjecie(okno, QStringLiteral("dostawa_pozycja_wypelniona"));
        EXPECT_TRUE(nacisnij(okno, "btZatwierdz"));
    };
    kroki[QStringLiteral("TfrDewZatwierdzDlg")] = [&](QWidget *okno) { EXPECT_TRUE(nacisnij(okno, "btZatwierdz")); };
    DialogAnswers odpowiedzi;
    for (std::size_t i = 0; i < kroki.size() + 1; ++i)
        odpowiedzi.then(krok);
    lista->sbDodaj->click();
    QCoreApplication::processEvents();
    zdjecie(&glowne, QStringLiteral("dostawa_10_lista_po"));

    const QString przebieg = okna.join(u'\n');
    const QStringList kolejnosc{
        QStringLiteral("TfmDkmLst:  · WYBIERZ TYP DOKUMENTU · "),  QStringLiteral("TfrDewEdc: Tarvo test"),
        QStringLiteral("TfmSmgPrLst:  · STANY MAGAZYNOWE · "),     QStringLiteral("TfrPbfEdc: Tarvo test"),
        QStringLiteral("TfmPbfLst:  · SPECYFIKACJA DOKUMENTU · "), QStringLiteral("TfrDewZatwierdzDlg: Tarvo test")};
    EXPECT_EQ(okna, kolejnosc);
    EXPECT_EQ(odpowiedzi.unanswered(), 0) << qPrintable(przebieg);
    EXPECT_EQ(linie, 1) << qPrintable(przebieg);
    EXPECT_EQ(komunikaty.texts(), QStringList()) << qPrintable(przebieg);
    EXPECT_EQ(bledyLogu(), QStringList());

    // The document as another connection reads it.
    vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr(drugie);
    EXPECT_EQ(drugie.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")).toInt(), przed + 1);
    EXPECT_EQ(drugie
                  .selectValue(tr,
                               QStringLiteral("SELECT FIRST 1 D.KOD || ' ' || E.STATUS || ' ' || (SELECT COUNT(*) FROM "
                                              "DOKUMENTY_POZYCJE P WHERE P.FK_DEW = E.ID AND P.FK_PRD = ? AND "
                                              "P.ILOSC = 100 AND P.JM_KOD = 'szt.' AND P.CENA_ZAKUPU = 0.35) FROM "
                                              "DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = E.FK_DKM ORDER BY "
                                              "E.ID DESC"),
                               {produkt})
                  .toString(),
              QStringLiteral("PZ 2 1"));
    // The stock took the receipt.
    EXPECT_EQ(
        drugie.selectValue(tr, QStringLiteral("SELECT SUM(ILOSC) FROM STANY WHERE FK_PRD = ?"), {produkt}).toDouble(),
        100.0);
    tr.commit();
}

}   // namespace
