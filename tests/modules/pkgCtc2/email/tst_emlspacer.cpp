// SPDX-License-Identifier: GPL-3.0-or-later
// The walk as the user takes it: the main window's "Poczta" item opens the messages list in a tab,
// its "Dodaj" opens the editor, a recipient is added in the editor's own list, "Wyślij" sends to
// the sink and the row is read back through the test's own connection. Without the right the
// list's "Dodaj" is refused before any editor opens. The closed window ends the session; the
// connection is given back for the tests after it.

#include "NavBar.h"
#include "OknoGlowneTestSupport.h"
#include "PocztaTestSupport.h"
#include "ufmEmlLst.h"
#include "ufmEodLst.h"
#include "ufrEmlEdc.h"
#include "ufrEodEdc.h"
#include "uvynPomocLogiki.h"

#include <QTabWidget>
#include <QToolButton>

using namespace eml_test;

namespace {

class SpacerPoczty : public Poczta
{
protected:
    ModalDriver driver;
};

struct OknoPoczty
{
    explicit OknoPoczty(const QString &uprawnienia)
    {
        prawa(uprawnienia);
        okno.resize(1300, 900);
        okno_test::kontrolerZakladek(okno);
        okno.show();
    }
    const okno_test::PolaczenieZaOknem polaczenie;
    TfrMain okno;
};

TEST_F(SpacerPoczty, WithoutTheRightTheListsDodajIsRefused)
{
    OknoPoczty glowne(QStringLiteral("UPR_CRM_KNT"));
    glowne.okno.KliknijElement(QStringLiteral("nbiPoczta"));
    ASSERT_EQ(glowne.okno.cxPageControl1->count(), 1);
    auto *l = glowne.okno.cxPageControl1->currentWidget()->findChild<TfmEmlLst *>(QStringLiteral("fmEmlLst"));
    ASSERT_NE(l, nullptr);
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM EMAILE"));
    driver.then([](QWidget *w) { ADD_FAILURE() << "opened " << w->objectName().toStdString(); });
    l->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 1);
    driver.clear();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM EMAILE")), przed);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie masz uprawnień do wykonania tej operacji.")});
}

TEST_F(SpacerPoczty, TheMainWindowsItemOpensTheListAndItsDodajSendsAMessage)
{
    OknoPoczty glowne(QStringLiteral("UPR_CRM_PCZ"));
    TfrMain &okno = glowne.okno;
    ASSERT_TRUE(okno.nbMain->isItemVisible(okno.nbMain->itemIndex(QStringLiteral("nbiPoczta"))));
    okno.KliknijElement(QStringLiteral("nbiPoczta"));
    ASSERT_EQ(okno.cxPageControl1->count(), 1);
    auto *l = okno.cxPageControl1->currentWidget()->findChild<TfmEmlLst *>(QStringLiteral("fmEmlLst"));
    ASSERT_NE(l, nullptr);
    obraz(&okno, "poczta_okno_glowne");
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM EMAILE"));
    driver
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrEmlEdc *>(w);
            ASSERT_NE(f, nullptr);
            f->edTemat->setValue(QStringLiteral("Z menu"));
            f->edTresc->setValue(QStringLiteral("Wiadomość z okna głównego"));
            auto *odbiorcy = f->findChild<TfmEodLst *>();
            ASSERT_NE(odbiorcy, nullptr);
            odbiorcy->sbDodaj->click();
        })
        .then([&](QWidget *w) {
            auto *r = qobject_cast<TfrEodEdc *>(w);
            ASSERT_NE(r, nullptr);
            r->Pola.edAdres_Odbiorcy->setValue(QStringLiteral("klient@example.pl"));
            r->Pola.edNazwa_Odbiorcy->setValue(QStringLiteral("Klient Łódzki"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .press(QStringLiteral("btZatwierdz"));
    l->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM EMAILE")), przed + 1);
    const QString id = tekst(QStringLiteral("SELECT MAX(ID) FROM EMAILE"));
    EXPECT_EQ(kolumna(id, "TEMAT"), QStringLiteral("Z menu"));
    EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("1"));
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT NAZWA_ODBIORCY || ' ' || ADRES_ODBIORCY FROM EMAIL_ODBIORCY WHERE FK_EML = %1")
                  .arg(id)),
        QStringLiteral("Klient Łódzki klient@example.pl"));
    EXPECT_EQ(polecenia(*sink, "RCPT"), QList<QByteArray>{"RCPT TO:<klient@example.pl>"});
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Wiadomość została wysłana.")));
    EXPECT_TRUE(wartosciKolumny(*l, "TEMAT").contains(QStringLiteral("Z menu")));
}

}   // namespace
