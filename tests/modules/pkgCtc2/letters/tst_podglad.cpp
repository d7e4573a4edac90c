// SPDX-License-Identifier: GPL-3.0-or-later
// The document view dialog over a letter's stored content: read-only without ALLOW_EDIT ("Drukuj"
// prints and closes with 1); with ZMIENNE_PSM and ALLOW_EDIT "Zatwierdź" stores the filled-in text
// in place of the newest row; cancelling stores nothing; the messages of missing identifiers, and
// nothing stored without both.

#include "CtcTestSupport.h"
#include "TestDatabase.h"
#include "uAppDM.h"
#include "uAppLog.h"
#include "ufmRtfEditor.h"
#include "ufrRtfViewDlg.h"
#include "uvynDbTechIBC.h"

#include <QBuffer>
#include <QPushButton>
#include <QTextDocument>
#include <QToolBar>

using namespace ctc_test;

namespace {

// The text is escaped because a marker such as <<KLIENT>> would otherwise be parsed as markup and
// vanish: it goes in as &lt;&lt;KLIENT&gt;&gt; and the editor shows it as typed. UTF-8 keeps the
// Polish letters.
QByteArray htmlPisma(const QString &tekst)
{
    return QStringLiteral("<html><body><p>%1</p></body></html>").arg(tekst.toHtmlEscaped()).toUtf8();
}

// A letter with its variables and its content stored as its first attachment row.
QString pismo(const QString &tekst, const std::vector<std::pair<const char *, const char *>> &zmienne)
{
    const QString id = nastepny("G_PSM_ID");
    // One arg() call fills both places of %1, so letter 7 is named 'Pismo 7'.
    wykonajWBazie(QStringLiteral("INSERT INTO PISMA (ID, NAZWA) VALUES (%1, 'Pismo %1')").arg(id));
    for (const auto &[nazwa, wartosc] : zmienne)
        wykonajWBazie(QStringLiteral("INSERT INTO PISMA_ZMIENNE (ID, NAZWA, WARTOSC, FK_PZM_PSM) VALUES (%1, '%2', "
                                     "'%3', %4)")
                          .arg(nastepny("G_PZM_ID"), QString::fromUtf8(nazwa), QString::fromUtf8(wartosc), id));
    // The data is set before the buffer is opened, as QBuffer ignores setData() while open.
    QBuffer bufor;
    bufor.setData(htmlPisma(tekst));
    bufor.open(QIODevice::ReadOnly);
    AppLog::ZapiszZalacznik(
        0, {{QStringLiteral("ID_REKORDU"), id}, {QStringLiteral("MI"), QString::number(IDX("MI_PSM"))}}, &bufor);
    return id;
}

// Counts by the pair MI and ID_REKORDU, since a record number alone may repeat between modules.
int wierszePisma(int mi, const QString &id)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE MI = %1 AND ID_REKORDU = %2").arg(mi).arg(id));
}

// Reads the stored content back through a fresh editor, so tests compare plain text and not the
// HTML the editor happens to write. A result below 1 from GetDataStream gives a null string, which
// also compares equal to an empty one.
QString trescPisma(const QString &id)
{
    QBuffer bufor;
    bufor.open(QIODevice::ReadWrite);
    if (AppLog::GetDataStream(&bufor, id.toInt(), IDX("MI_PSM")) < 1)
        return QString();
    TfmRtfEditor e;
    e.SetDocStream(&bufor);
    return e.GetText().trimmed();
}

// Blocks until the modal dialog closes, so the driver's steps have to be queued before this call.
// The values map is dropped; only the result is returned, which the tests expect to be 1 after
// confirming and 0 after cancelling.
int otworzPodglad(TAppMapa params)
{
    TAppMapa wartosci;
    return AppIF->Dialogs.Val(IDX("DI_RTFVIEW"))(&wartosci, &params, nullptr);
}

// The extra pairs are assigned last, so one named MI or ID_REKORDU would replace the default. They
// pass through Latin-1, so keep them ASCII.
TAppMapa parametryPodgladu(const QString &id, std::initializer_list<std::pair<const char *, const char *>> dalej = {})
{
    TAppMapa p{{QStringLiteral("MI"), QString::number(IDX("MI_PSM"))}, {QStringLiteral("ID_REKORDU"), id}};
    for (const auto &[k, v] : dalej)
        p[QString::fromLatin1(k)] = QString::fromLatin1(v);
    return p;
}

class Podglad : public Crm
{
protected:
    static void SetUpTestSuite()
    {
        Crm::SetUpTestSuite();
        // The content tests need the binaries connection, made once for the whole suite.
        ASSERT_EQ(polaczBinaria(), 0);
    }
    void SetUp() override
    {
        // Printing is replaced by a recorder that reports success, so no printer is touched. The
        // lambda holds this fixture's pointer, so the previous function is kept and must be put
        // back before the fixture goes away.
        m_druk = TfmRtfEditor::setPrintFunction([this](const QTextDocument &d, const QPageLayout &, const QString &) {
            wydruki << d.toPlainText().trimmed();
            return true;
        });
    }
    void TearDown() override { TfmRtfEditor::setPrintFunction(m_druk); }

    ModalDriver driver;
    QStringList wydruki;

private:
    TfmRtfEditor::PrintFunction m_druk;
};

TEST_F(Podglad, BezEdycjiDrukujeIZamyka)
{
    // The letter has a value for KLIENT, yet the marker must stay as it is in the view and the
    // printout, because ZMIENNE_PSM is not passed.
    const QString id = pismo(QStringLiteral("Dzień dobry <<KLIENT>>"), {{"KLIENT", "Zażółć Sp. z o.o."}});
    driver.then([](QWidget *w) {
        auto *d = qobject_cast<TfrRtfViewDlg *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->btOk->isVisible());
        EXPECT_EQ(d->btZatwierdz->text(), QStringLiteral("Drukuj"));
        EXPECT_TRUE(d->Edytor->RichViewEdit1->isReadOnly());
        for (QToolBar *t : d->Edytor->findChildren<QToolBar *>()) {
            EXPECT_FALSE(t->isVisible()) << t->objectName().toStdString();
        }
        obraz(w, "rtfview_podglad");
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworzPodglad(parametryPodgladu(id)), 1);
    // Zero pending steps proves that the queued checks really ran.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(wydruki, QStringList{QStringLiteral("Dzień dobry <<KLIENT>>")});
    EXPECT_EQ(wierszePisma(IDX("MI_PSM"), id), 1);
}

TEST_F(Podglad, ZatwierdzZapisujeWartosciWMiejscuNajnowszego)
{
    const QString id = pismo(QStringLiteral("Dla <<KLIENT>>"), {{"KLIENT", "Zażółć Sp. z o.o."}});
    driver.then([](QWidget *w) {
        auto *d = qobject_cast<TfrRtfViewDlg *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->btOk->isVisible());
        EXPECT_FALSE(d->Edytor->RichViewEdit1->isReadOnly());
        // The value is already filled in when the dialog opens, before anything is confirmed.
        EXPECT_EQ(d->Edytor->GetText().trimmed(), QStringLiteral("Dla Zażółć Sp. z o.o."));
        obraz(w, "rtfview_edycja");
    });
    driver.press(QStringLiteral("btOk"));
    EXPECT_EQ(otworzPodglad(parametryPodgladu(id, {{"ZMIENNE_PSM", "1"}, {"ALLOW_EDIT", "1"}})), 1);
    EXPECT_EQ(driver.pending(), 0);
    // Still one row after the save: the content was replaced, not added beside the old one.
    EXPECT_EQ(wierszePisma(IDX("MI_PSM"), id), 1);
    EXPECT_EQ(trescPisma(id), QStringLiteral("Dla Zażółć Sp. z o.o."));
    EXPECT_TRUE(wydruki.isEmpty());
}

TEST_F(Podglad, AnulowanieNicNieZapisuje)
{
    const QString id = pismo(QStringLiteral("Bez zmian"), {});
    driver.then([](QWidget *w) {
        auto *d = qobject_cast<TfrRtfViewDlg *>(w);
        ASSERT_NE(d, nullptr);
        // The text is changed first, so that cancelling has something to discard.
        d->Edytor->RichViewEdit1->setPlainText(QStringLiteral("Zmienione"));
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworzPodglad(parametryPodgladu(id, {{"ALLOW_EDIT", "1"}})), 0);
    EXPECT_EQ(trescPisma(id), QStringLiteral("Bez zmian"));
    EXPECT_EQ(wierszePisma(IDX("MI_PSM"), id), 1);
}

// The messages of missing identifiers; the dialog still opens; without both nothing is stored.
TEST_F(Podglad, BrakIdentyfikatorow)
{
    driver.press(QStringLiteral("btAnuluj"));
    komunikaty.clear();
    otworzPodglad({{QStringLiteral("ID_REKORDU"), QStringLiteral("5")}});
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Brak parametru MI ( TfrRtfViewDlg::AfterCreate )")});

    // Counts the whole table, as a row stored without identifiers could not be found by them.
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI"));
    driver.then([](QWidget *w) {
        qobject_cast<TfrRtfViewDlg *>(w)->Edytor->RichViewEdit1->setPlainText(QStringLiteral("Niczyje"));
    });
    driver.press(QStringLiteral("btOk"));
    komunikaty.clear();
    // ALLOW_EDIT is given so that "btOk" can be used and the save itself is tried.
    otworzPodglad({{QStringLiteral("ALLOW_EDIT"), QStringLiteral("1")}});
    // The texts are compared exactly and in order: both missing parameters are reported, MI first,
    // then the refusal to store.
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Brak parametru MI ( TfrRtfViewDlg::AfterCreate )"),
                           QStringLiteral("Brak parametru ID_REKORDU ( TfrRtfViewDlg::AfterCreate )"),
                           QStringLiteral("Brak identyfikatorów dokumnetu!")}));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI")), przed);
}

}   // namespace
