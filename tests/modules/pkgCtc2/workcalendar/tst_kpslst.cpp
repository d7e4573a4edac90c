// SPDX-License-Identifier: GPL-3.0-or-later
// The template list window with its edit form: a template added, edited and deleted from the list,
// the titles of the two, and the rights of the work calendar that the three need.

#include "GridControl.h"
#include "ModalDriver.h"
#include "SzablonyTestSupport.h"
#include "ufmKpsLst.h"
#include "ufrKpsEdc.h"
#include "uAppLog.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <QWidget>

using namespace kps_test;

namespace {

// The rights to add, edit and delete, in that order, as one comma-separated text; the table in
// EachCommandNeedsItsRight pairs each with its command.
const QString kPrawa = QStringLiteral("UPR_PRC_KPR_DDJ,UPR_PRC_KPR_EDC,UPR_PRC_KPR_USN");

int szablonyOKodzie(const char *kod)
{
    return liczba(
        QStringLiteral("SELECT COUNT(*) FROM KALENDARZ_PRACY_SZABLONY WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

class ListaSzablonow : public Crm
{
protected:
    // Takes the steps in advance, because the call that opens a modal window does not return until
    // that window closes.
    ModalDriver kierowca;
};

}   // namespace

// One template goes through its whole life in a single opening of the list. The titles and
// database values are kept in locals that the steps capture by reference, and are compared after
// the list has closed.
TEST_F(ListaSzablonow, AddEditAndDeleteFromTheListWindow)
{
    prawa(kPrawa);
    szablon(QStringLiteral("KPS-ISTNIEJACY"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Usuń": the question
    QStringList okna;
    QString tytulListy, tytulNowego, tytulEdycji;
    QString domyslny;
    kierowca
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            // The window that opens is the frame TxfrLista; the list itself is a child widget
            // inside it.
            auto *lista = w->findChild<TfmKpsLst *>();
            // An ASSERT inside a step returns from that lambda only, so the test body still runs
            // on to its own checks.
            ASSERT_NE(lista, nullptr);
            tytulListy = AppLog::vynValue(lista->Params, QStringLiteral("_@TITLE"));
            EXPECT_TRUE(lista->cxgrMain->isVisibleTo(w));
            QCoreApplication::processEvents();
            obraz(w, "kps_lista");
        })
        .press(QStringLiteral("sbDodaj"))
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            auto *f = qobject_cast<TfrKpsEdc *>(w);
            ASSERT_NE(f, nullptr);
            tytulNowego = f->stxTytul->text();
            f->edKod->setValue(QStringLiteral("KPS-SPACER"));
            f->meUwagi->setValue(QStringLiteral("zmiana ranna"));
            f->ckDomyslny->setValue(true);
            obraz(w, "kps_nowy_szablon");
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) {
            // Read between the two edits, while the row still has its first code. Joining the
            // columns checks the tick and the remarks at once, as "1|zmiana ranna".
            domyslny = tekst(QStringLiteral("SELECT DOMYSLNY || '|' || UWAGI FROM KALENDARZ_PRACY_SZABLONY WHERE KOD = "
                                            "'KPS-SPACER'"));
        })
        .press(QStringLiteral("sbEdytuj"))
        .then([&](QWidget *w) {
            // Adding and editing open the same form class, so the title is what tells the two
            // apart.
            auto *f = qobject_cast<TfrKpsEdc *>(w);
            ASSERT_NE(f, nullptr);
            tytulEdycji = f->stxTytul->text();
            f->edKod->setValue(QStringLiteral("KPS-SPACER-2"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .press(QStringLiteral("sbUsun"))
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    const int kps = IDX("MI_KPS");
    // Everything queued above runs inside this call, up to the btAnuluj press that closes the
    // list.
    AppIF->fmLista(kps, true, kps, kps, &params, nullptr);
    // A step that never ran would take its expectations with it unnoticed, so an empty queue is
    // part of the result.
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrKpsEdc"}));
    EXPECT_EQ(tytulListy, QStringLiteral(" · SZABLONY · "));
    EXPECT_EQ(tytulNowego, QStringLiteral(" · NOWY SZABLON · "));
    EXPECT_EQ(tytulEdycji, QStringLiteral(" · EDYCJA SZABLONU · "));
    EXPECT_EQ(domyslny, QStringLiteral("1|zmiana ranna"));
    // The first code is gone because the edit renamed the row instead of adding another; the
    // second is gone because of the delete.
    EXPECT_EQ(szablonyOKodzie("KPS-SPACER"), 0);
    EXPECT_EQ(szablonyOKodzie("KPS-SPACER-2"), 0);
    // The one message is the delete question, so adding and editing raised none.
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(ListaSzablonow, EachCommandNeedsItsRight)
{
    const QString id = szablon(QStringLiteral("KPS-PRAWA"));
    const struct
    {
        const char *prawo;
        TLog::Polecenie polecenie;
    } przypadki[] = {
        {"UPR_PRC_KPR_DDJ", TLog::Polecenie::Dodaj},
        {"UPR_PRC_KPR_EDC", TLog::Polecenie::Edytuj},
        {"UPR_PRC_KPR_USN", TLog::Polecenie::Usun},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.prawo);
        // The casts give both logics one pointer type, which the braced list needs. The templates'
        // logic and the days' logic answer to the same rights.
        for (TLog *log : {static_cast<TLog *>(&logKps()), static_cast<TLog *>(&logika<LogKsz>("MI_KSZ"))}) {
            // Rights are emptied first, so the refusal is seen before the single right is granted
            // and nothing carries over from the previous round.
            prawa(QString());
            EXPECT_FALSE(log->MaPrawo(c.polecenie, id));
            prawa(QLatin1String(c.prawo));
            EXPECT_TRUE(log->MaPrawo(c.polecenie, id));
        }
    }
    // The loop ends with the delete right as the only one, so the set is replaced before the test
    // returns.
    prawa(vyn::test::PrawaLogiki());
}
