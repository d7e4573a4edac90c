// SPDX-License-Identifier: GPL-3.0-or-later
// The letters: the walk from the letters list through "Dodaj" to the saved letter (NULL group and
// contractor, its plain text, one content row), and cancelled with a variable added through the
// editor's button (nothing left); editing with a new revision per opening (cancelled: the rows
// and bytes as before; saved: one row more holding the new text); the variables of the text (one
// row per name, none for blank names); the empty-variables question; the preview's values; the
// content made from a pattern; a clone without content; "Drukuj"; deleting with the content.

#include "AktTestSupport.h"
#include "CtcTestSupport.h"
#include "PismaTestSupport.h"
#include "uDrzewoObokListy.h"
#include "uLogPsm.h"
#include "uLogPzm.h"
#include "ufmPsmLst.h"
#include "ufrPsmEdc.h"
#include "uLogPwp.h"
#include "uTrescPisma.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using namespace ctc_test;

namespace {

QString pismo(const QString &nazwa, const char *tekstPisma = nullptr)
{
    const QString id = nastepny("G_PSM_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO PISMA (ID, NAZWA) VALUES (%1, '%2')").arg(id, nazwa));
    if (tekstPisma)
        zapiszTrescRekordu(id, IDX("MI_PSM"), QString::fromUtf8(tekstPisma));
    return id;
}

void zmiennaPisma(const QString &psm, const QString &nazwa, const QString &wartosc)
{
    wykonajWBazie(
        QStringLiteral("INSERT INTO PISMA_ZMIENNE (ID, NAZWA, WARTOSC, FK_PZM_PSM) VALUES (%1, '%2', '%3', %4)")
            .arg(nastepny("G_PZM_ID"), nazwa, wartosc, psm));
}

QString nazwyZmiennych(const QString &psm)
{
    return tekst(QStringLiteral("SELECT LIST(NAZWA, '|') FROM (SELECT NAZWA FROM PISMA_ZMIENNE "
                                "WHERE FK_PZM_PSM = %1 ORDER BY ID)")
                     .arg(psm));
}

int wierszyPisma(const QString &psm)
{
    return zalacznikiRekordu(psm, IDX("MI_PSM")).second;
}

class Pisma : public Crm
{
protected:
    static void SetUpTestSuite()
    {
        Crm::SetUpTestSuite();
        ASSERT_TRUE(akt_test::zalaczniki());
    }

    // The edit of the letter through its logic, the steps run in its form.
    int edytuj(const QString &psm)
    {
        TAppMapa params, wartosci;
        const int r = logika<LogPsm>("MI_PSM").Edytuj(psm.toInt(), &params, &wartosci, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        return r;
    }

    ModalDriver driver;
};

TfrPsmEdc *formaPisma(QWidget *w)
{
    return qobject_cast<TfrPsmEdc *>(w);
}

// From the menu's list: a new letter saved under the focused group (NULL without one) and with no
// contractor (NULL), its plain text and one content row; the same cancelled after a variable was
// added through the editor's button leaves no letter, variable, attachment row or bytes.
TEST_F(Pisma, PrzejscieNowePismo)
{
    for (const bool zapisz : {true, false}) {
        SCOPED_TRACE(zapisz ? "zapisane" : "anulowane");
        const int pism = liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA"));
        const int zmiennych = liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_ZMIENNE"));
        const int wierszy = liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE MI = %1").arg(IDX("MI_PSM")));
        const int bajtow = bajtowBinariow();
        QString nowe;
        int wezel = 0;
        driver.then([&](QWidget *okno) {
            auto *r = okno->findChild<TfmPsmLst *>();
            ASSERT_NE(r, nullptr);
            wezel = r->Drzewo().Wezel();
            EXPECT_EQ(r->stxTytul->text(), QStringLiteral(" · DOKUMENTY · "));
            EXPECT_FALSE(r->sbKlonuj->isVisibleTo(r));
            EXPECT_TRUE(r->sbDrukuj->isVisibleTo(r));
            r->sbDodaj->click();
            nowe = QString::number(r->BiezaceId());
        });
        driver.then([&](QWidget *w) {
            TfrPsmEdc *f = formaPisma(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA DOKUMENTU · "));
            EXPECT_EQ(f->pcEdytor->currentIndex(), 0);
            ASSERT_NE(f->Edytor, nullptr);
            EXPECT_EQ(f->Edytor->IdPsm, f->PkValue.toInt());
            f->edNazwa->setValue(QStringLiteral("Oferta dla klienta"));
            ustawTresc(f->Edytor, QStringLiteral("Dzień dobry "));
            f->Edytor->RichViewEdit1->setFocus();
            f->Edytor->RichViewEdit1->moveCursor(QTextCursor::End);
            f->Edytor->tbZmienna->click();
            EXPECT_EQ(f->Edytor->GetText(), QStringLiteral("Dzień dobry <<KLIENT>>"));
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_ZMIENNE")), zmiennych);
            if (zapisz)
                obraz(w, "psm_edycja");
        });
        driver.then([](QWidget *w) {
            auto *z = qobject_cast<TfrPzmEdc *>(w);
            ASSERT_NE(z, nullptr);
            z->edNazwa->setValue(QStringLiteral("KLIENT"));
            z->edWartosc->setValue(QStringLiteral("Zażółć Sp. z o.o."));
        });
        driver.press(QStringLiteral("btZatwierdz"));
        driver.press(zapisz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
        driver.press(QStringLiteral("btZamknij"));
        TAppMapa params;
        const int n = IDX("MI_PSM");
        AppIF->fmLista(n, false, n, n, &params, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        ASSERT_FALSE(nowe.isEmpty());
        if (!zapisz) {
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA")), pism);
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_ZMIENNE")), zmiennych);
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE MI = %1").arg(IDX("MI_PSM"))),
                      wierszy);
            EXPECT_EQ(bajtowBinariow(), bajtow);
            continue;
        }
        EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA || '<' || COALESCE(FK_PSM_PGR, -1) || '<' || "
                                       "COALESCE(FK_PSM_KNT, -1) || '<' || TRESC FROM PISMA WHERE ID = %1")
                            .arg(nowe)),
                  QStringLiteral("Oferta dla klienta<%1<-1<Dzień dobry <<KLIENT>>").arg(wezel > 0 ? wezel : -1));
        EXPECT_EQ(nazwyZmiennych(nowe), QStringLiteral("KLIENT"));
        EXPECT_EQ(zalacznikiRekordu(nowe, IDX("MI_PSM")), std::pair(1, 1));
        EXPECT_EQ(trescRekordu(nowe, IDX("MI_PSM")), QStringLiteral("Dzień dobry <<KLIENT>>"));
    }
}

// Each opening makes a revision: cancelled, the rows and bytes are as before; saved, one row more
// that holds the new text. The text's markers get one row per name, none for blank names.
TEST_F(Pisma, EdycjaRewizjeIZmienneTekstu)
{
    const QString p = pismo(QStringLiteral("PSM-EDYCJA"), "A <<KLIENT>> i <<KLIENT>>, <<   >> oraz <<>>");
    const int bajtow = bajtowBinariow();
    driver.then([](QWidget *w) {
        TfrPsmEdc *f = formaPisma(w);
        ASSERT_NE(f, nullptr);
        EXPECT_GT(f->IdZlc, 0);
        EXPECT_EQ(f->Edytor->GetText().trimmed(), QStringLiteral("A <<KLIENT>> i <<KLIENT>>, <<   >> oraz <<>>"));
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_LE(edytuj(p), 0);
    EXPECT_EQ(wierszyPisma(p), 1);
    EXPECT_EQ(bajtowBinariow(), bajtow);
    EXPECT_EQ(nazwyZmiennych(p), QStringLiteral("KLIENT"));

    wykonaj(QStringLiteral("UPDATE PISMA_ZMIENNE SET WARTOSC = 'Zażółć' WHERE FK_PZM_PSM = %1").arg(p));
    driver.then([](QWidget *w) {
        TfrPsmEdc *f = formaPisma(w);
        ASSERT_NE(f, nullptr);
        ustawTresc(f->Edytor, QStringLiteral("Druga wersja <<KLIENT>>"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(edytuj(p), p.toInt());
    EXPECT_EQ(wierszyPisma(p), 2);
    EXPECT_EQ(bajtowBinariow(), bajtow + 1);
    EXPECT_EQ(trescRekordu(p, IDX("MI_PSM")), QStringLiteral("Druga wersja <<KLIENT>>"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT TRESC FROM PISMA WHERE ID = %1").arg(p)),
              QStringLiteral("Druga wersja <<KLIENT>>"));
}

// The question comes only for an empty variable that is in the text; "Nie" keeps the form and
// writes nothing, "Tak" saves.
TEST_F(Pisma, PytanieOPusteZmienne)
{
    const QString pytanie = QStringLiteral("Nie wszystkie zmienne w dokumencie zostały wypełnione. Czy na pewno "
                                           "zakończyć edycję dokumentu? ");
    const QString p = pismo(QStringLiteral("PSM-PYTANIE"), "Dla <<KLIENT>>");
    zmiennaPisma(p, QStringLiteral("KLIENT"), QStringLiteral("Żak"));
    zmiennaPisma(p, QStringLiteral("POZA"), QString());
    driver.then([&](QWidget *w) {
        TfrPsmEdc *f = formaPisma(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->IleZmiennychPustych(), 0);
        komunikaty.clear();
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(edytuj(p), p.toInt());
    EXPECT_TRUE(komunikaty.texts().isEmpty());

    wykonaj(QStringLiteral("UPDATE PISMA_ZMIENNE SET WARTOSC = '' WHERE FK_PZM_PSM = %1").arg(p));
    const int wierszy = wierszyPisma(p);
    driver.then([&](QWidget *w) {
        TfrPsmEdc *f = formaPisma(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->IleZmiennychPustych(), 1);
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::No);
        ustawTresc(f->Edytor, QStringLiteral("Nie zapisana <<KLIENT>>"));
        f->btZatwierdzClick();
        EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
        EXPECT_TRUE(f->isVisible());
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(edytuj(p), p.toInt());
    EXPECT_EQ(wierszyPisma(p), wierszy + 1);
    EXPECT_EQ(trescRekordu(p, IDX("MI_PSM")), QStringLiteral("Nie zapisana <<KLIENT>>"));
}

// "Podgląd": a marker with a row shows its value (an empty value removes it), one without a row
// stays; the edited text keeps every marker. A variable deleted in the tab leaves the text.
TEST_F(Pisma, PodgladIUsuniecieZmiennej)
{
    const QString p = pismo(QStringLiteral("PSM-PODGLAD"), "Dla <<KLIENT>>, <<PUSTA>> <<BRAK>>");
    zmiennaPisma(p, QStringLiteral("KLIENT"), QStringLiteral("Zażółć Sp. z o.o."));
    zmiennaPisma(p, QStringLiteral("PUSTA"), QString());
    driver.then([&](QWidget *w) {
        TfrPsmEdc *f = formaPisma(w);
        ASSERT_NE(f, nullptr);
        // BRAK got its row when the form opened: the preview is checked before it has a value.
        wykonaj(QStringLiteral("DELETE FROM PISMA_ZMIENNE WHERE NAZWA = 'BRAK' AND FK_PZM_PSM = %1").arg(p));
        f->pcEdytor->setCurrentIndex(1);
        EXPECT_EQ(f->Podglad->GetText().trimmed(), QStringLiteral("Dla Zażółć Sp. z o.o.,  <<BRAK>>"));
        EXPECT_EQ(f->Edytor->GetText().trimmed(), QStringLiteral("Dla <<KLIENT>>, <<PUSTA>> <<BRAK>>"));
        obraz(w, "psm_podglad");
        f->pcEdytor->setCurrentIndex(0);
        TfmPzmLst *z = f->Zmienne();
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(posortowane(*z, "NAZWA"), (QStringList{QStringLiteral("KLIENT"), QStringLiteral("PUSTA")}));
        z->Refresh(
            liczba(QStringLiteral("SELECT ID FROM PISMA_ZMIENNE WHERE NAZWA = 'KLIENT' AND FK_PZM_PSM = %1").arg(p)));
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        z->sbUsun->click();
        EXPECT_EQ(f->Edytor->GetText().trimmed(), QStringLiteral("Dla , <<PUSTA>> <<BRAK>>"));
        obraz(w, "psm_zmienne");
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_LE(edytuj(p), 0);
}

// "Utwórz dokument ze wzoru": the editor's text replaced by the positions' documents in LP order,
// a position without content skipped, their markers given rows.
TEST_F(Pisma, DokumentZeWzoru)
{
    const QString w = nastepny("G_PWZ_ID");
    wykonaj(QStringLiteral("INSERT INTO PISMA_WZORY (ID, NAZWA) VALUES (%1, 'PSM-WZOR')").arg(w));
    const struct
    {
        int lp;
        const char *tresc;
    } pozycje[] = {{2, "Druga <<DATA>>"}, {1, "Pierwsza"}, {3, nullptr}};
    for (const auto &poz : pozycje) {
        const QString id = nastepny("G_PWP_ID");
        wykonaj(QStringLiteral("INSERT INTO PISMA_WZORY_POZYCJE (ID, NAZWA, FK_PWP_PWZ, LP) VALUES (%1, 'P', %2, %3)")
                    .arg(id, w)
                    .arg(poz.lp));
        if (poz.tresc)
            zapiszTrescRekordu(id, IDX("MI_PWP"), QString::fromUtf8(poz.tresc));
    }
    const QString p = pismo(QStringLiteral("PSM-ZE-WZORU"), "Stary tekst");
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wybor(
        AppIF->ListWindows, IDX("MI_PWZ"), [&](bool, int, int, TAppMapa *, QWidget *) { return w.toInt(); });
    driver.then([&](QWidget *okno) {
        TfrPsmEdc *f = formaPisma(okno);
        ASSERT_NE(f, nullptr);
        f->btDokZeWzoru->click();
        EXPECT_EQ(f->Edytor->GetText().trimmed(), QStringLiteral("Pierwsza\nDruga <<DATA>>"));
        obraz(okno, "psm_ze_wzoru");
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // DATA has no value yet
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(edytuj(p), p.toInt());
    EXPECT_EQ(nazwyZmiennych(p), QStringLiteral("DATA"));
    EXPECT_EQ(trescRekordu(p, IDX("MI_PSM")), QStringLiteral("Pierwsza\nDruga <<DATA>>"));
}

// A clone of a letter without content opens, and its save stores its first content; "Drukuj" of
// the list shows the current letter with its values; deleting it takes its content along.
TEST_F(Pisma, KlonDrukujIUsun)
{
    const QString zrodlo = pismo(QStringLiteral("PSM-ZRODLO"));
    const QString grupa = nastepny("G_PGR_ID");
    wykonaj(QStringLiteral("INSERT INTO PISMA_GRUPY (ID, NAZWA) VALUES (%1, 'PSM-GRUPA')").arg(grupa));
    wykonaj(QStringLiteral("UPDATE PISMA SET FK_PSM_PGR = %1 WHERE ID = %2").arg(grupa, zrodlo));
    zmiennaPisma(zrodlo, QStringLiteral("KLIENT"), QStringLiteral("Żak"));
    QString klon;
    driver.then([&](QWidget *w) {
        TfrPsmEdc *f = formaPisma(w);
        ASSERT_NE(f, nullptr);
        klon = f->PkValue;
        EXPECT_EQ(f->IdZlc, 0);
        ustawTresc(f->Edytor, QStringLiteral("Treść klonu"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    const int k = logika<LogPsm>("MI_PSM").Klonuj(zrodlo.toInt(), &params, &wartosci, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(QString::number(k), klon);
    EXPECT_EQ(nazwyZmiennych(klon), QStringLiteral("KLIENT"));
    EXPECT_EQ(zalacznikiRekordu(klon, IDX("MI_PSM")), std::pair(1, 1));
    EXPECT_EQ(trescRekordu(klon, IDX("MI_PSM")), QStringLiteral("Treść klonu"));

    TAppMapa drukowane;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> podglad(AppIF->Dialogs, IDX("DI_RTFVIEW"),
                                                              [&](TAppMapa *, TAppMapa *p, QWidget *) {
                                                                  drukowane = *p;
                                                                  return 1;
                                                              });
    const int bajtow = bajtowBinariow();
    driver.then([&](QWidget *okno) {
        auto *r = okno->findChild<TfmPsmLst *>();
        ASSERT_NE(r, nullptr);
        r->Drzewo().Pokaz(grupa.toInt());
        r->Refresh(klon.toInt());
        ASSERT_EQ(QString::number(r->BiezaceId()), klon);
        obraz(okno, "psm_lista");
        r->sbDrukuj->click();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        r->sbUsun->click();
    });
    driver.press(QStringLiteral("btZamknij"));
    const int n = IDX("MI_PSM");
    AppIF->fmLista(n, false, n, n, &params, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(drukowane,
              (TAppMapa{{QStringLiteral("MI"), QString::number(IDX("MI_PSM"))},
                        {QStringLiteral("ID_REKORDU"), klon},
                        {QStringLiteral("ZMIENNE_PSM"), QStringLiteral("1")}}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA WHERE ID = %1").arg(klon)), 0);
    EXPECT_EQ(zalacznikiRekordu(klon, IDX("MI_PSM")), std::pair(0, 0));
    EXPECT_EQ(bajtowBinariow(), bajtow - 1);
}

// End to end: an item opened from an .rtf file (Polish text, a table, "<<KLIENT>>" half bold), a
// second item of plain text, a pattern of the two, a letter made from it; with KLIENT's value the
// view dialog prints the value and the table's texts and no marker; the stored content reads back
// as saved.
TEST_F(Pisma, RtfDoWydrukuPisma)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString rtf = folder.filePath(QStringLiteral("oferta.rtf"));
    {
        QFile f(rtf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}"
                "\\pard Zam\\'f3wienie dla <<KL{\\b IENT>>}\\par"
                "\\trowd\\cellx2000\\cellx4000\\pard\\intbl Kom\\'f3rka \\'b3\\cell Pozycja B\\cell\\row"
                "\\pard Koniec\\par}");
    }
    const QString rodzaj = rodzajPozycji(QStringLiteral("PSM-RTF"));
    const QString zRtf = pozycja(QStringLiteral("Z pliku RTF"), rodzaj);
    {
        TfmRtfEditor e;
        ASSERT_TRUE(e.OpenFile(rtf));
        EXPECT_GT(tresc_pisma::Zapisz(e, zRtf.toInt(), IDX("MI_PPS")), 0);
    }
    const QString zwykla = pozycja(QStringLiteral("Zwykły tekst"), rodzaj);
    ASSERT_GT(zapiszTrescRekordu(zwykla, IDX("MI_PPS"), QStringLiteral("Z poważaniem, zespół")), 0);

    const QString wzor = nastepny("G_PWZ_ID");
    wykonaj(QStringLiteral("INSERT INTO PISMA_WZORY (ID, NAZWA) VALUES (%1, 'PSM-RTF')").arg(wzor));
    std::vector<QString> wybory{zRtf, zwykla};
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> szablony(AppIF->ListWindows, IDX("MI_PPS"),
                                                                       [&](bool, int, int, TAppMapa *, QWidget *) {
                                                                           const int k = wybory.front().toInt();
                                                                           wybory.erase(wybory.begin());
                                                                           return k;
                                                                       });
    for (int i = 0; i < 2; ++i) {
        TAppMapa w{{QStringLiteral("FK_PWP_PWZ"), wzor}}, p;
        ASSERT_GT(logika<LogPwp>("MI_PWP").Dodaj(&p, &w, nullptr), 0);
    }

    const QString psm = pismo(QStringLiteral("PSM-RTF"));
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wzory(
        AppIF->ListWindows, IDX("MI_PWZ"), [&](bool, int, int, TAppMapa *, QWidget *) { return wzor.toInt(); });
    QString zapisany;
    driver.then([&](QWidget *okno) {
        TfrPsmEdc *f = formaPisma(okno);
        ASSERT_NE(f, nullptr);
        f->btDokZeWzoru->click();
        zapisany = f->Edytor->GetText();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // KLIENT has no value yet
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(edytuj(psm), psm.toInt());
    EXPECT_TRUE(zapisany.contains(QStringLiteral("Zamówienie dla <<KLIENT>>"))) << zapisany.toStdString();
    EXPECT_EQ(nazwyZmiennych(psm), QStringLiteral("KLIENT"));
    EXPECT_EQ(trescRekordu(psm, IDX("MI_PSM")), zapisany.trimmed());
    wykonaj(QStringLiteral("UPDATE PISMA_ZMIENNE SET WARTOSC = 'Zażółć Sp. z o.o.' WHERE FK_PZM_PSM = %1").arg(psm));

    const QString pdf = folder.filePath(QStringLiteral("pismo.pdf"));
    const auto druk = TfmRtfEditor::setPrintFunction([&](const QTextDocument &d, const QPageLayout &, const QString &) {
        QPdfWriter pisarz(pdf);
        d.print(&pisarz);
        return true;
    });
    driver.press(QStringLiteral("btZatwierdz"));   // "Drukuj"
    TAppMapa w,
        p{{QStringLiteral("MI"), QString::number(IDX("MI_PSM"))},
          {QStringLiteral("ID_REKORDU"), psm},
          {QStringLiteral("ZMIENNE_PSM"), QStringLiteral("1")}};
    EXPECT_EQ(AppIF->Dialogs.Val(IDX("DI_RTFVIEW"))(&w, &p, nullptr), 1);
    EXPECT_EQ(driver.pending(), 0);
    TfmRtfEditor::setPrintFunction(druk);
    QProcess tekstPdf;
    tekstPdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(tekstPdf.waitForFinished(30000));
    const QString wydruk = QString::fromUtf8(tekstPdf.readAllStandardOutput());
    for (const char *t : {"Zamówienie dla Zażółć Sp. z o.o.", "Komórka ł", "Pozycja B", "Z poważaniem, zespół"})
        EXPECT_TRUE(wydruk.contains(QString::fromUtf8(t))) << t << "\n" << wydruk.toStdString();
    EXPECT_FALSE(wydruk.contains(QStringLiteral("<<"))) << wydruk.toStdString();
    EXPECT_EQ(trescRekordu(psm, IDX("MI_PSM")), zapisany.trimmed());
}

// The contractor's buttons: the first picks in the contractors list (the system rows left out),
// the second clears it; the letter stores the picked contractor, and NULL once cleared.
TEST_F(Pisma, KontrahentWybranyIWyczyszczony)
{
    const QString knt = kontrahent(QStringLiteral("PSM-KNT"));
    const QString psm = pismo(QStringLiteral("PSM-KONTRAHENT"));
    TAppMapa wyborParams;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wybor(AppIF->ListWindows, IDX("MI_KNT"),
                                                                    [&](bool, int, int, TAppMapa *p, QWidget *) {
                                                                        wyborParams = *p;
                                                                        return knt.toInt();
                                                                    });
    for (const bool wyczysc : {false, true}) {
        driver.then([&](QWidget *w) {
            TfrPsmEdc *f = formaPisma(w);
            ASSERT_NE(f, nullptr);
            f->edFk_Psm_KntPropertiesButtonClick(0);
            EXPECT_EQ(f->edFk_Psm_Knt->text(), QStringLiteral("PSM-KNT"));
            if (wyczysc) {
                f->edFk_Psm_KntPropertiesButtonClick(1);
                EXPECT_TRUE(f->edFk_Psm_Knt->text().isEmpty());
            }
        });
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(edytuj(psm), psm.toInt());
        EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_PSM_KNT, -1) FROM PISMA WHERE ID = %1").arg(psm)),
                  wyczysc ? QStringLiteral("-1") : knt);
    }
    EXPECT_EQ(AppLog::vynValue(&wyborParams, QStringLiteral("_@NO_DETAILS")), QStringLiteral("1"));
    EXPECT_EQ(AppLog::vynValue(&wyborParams, QStringLiteral("_@NO_SYS_RECORDS")), QStringLiteral("1"));
}

}   // namespace
