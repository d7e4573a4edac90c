// SPDX-License-Identifier: GPL-3.0-or-later
// The day-pattern dialog: the options as they clear each other when ticked, the day boxes shown
// and counted only with "Wybrane dni tygodnia", holidays as seven "0", the every-n-th choice with
// its only period, and any date range accepted.

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "SzablonyTestSupport.h"
#include "ufrSelDlg.h"

#include <QComboBox>
#include <functional>

using namespace kps_test;
namespace w = vyn::widgets;

namespace {

// The seven day values, Monday first.
QString dni(const TAppMapa &m)
{
    QString t;
    // The order of the keys fixes what each digit means: "1000100" is Monday and Friday.
    for (const char *k : {"PN", "WT", "SR", "CZ", "PT", "SB", "ND"})
        t += AppLog::vynValue(&m, QLatin1String(k));
    return t;
}

bool tak(const w::CheckBoxEdit *c)
{
    return c->value().toBool();
}

// One row of the option test: the ticks to make and the values the dialog should hand back after
// it is confirmed.
struct Przypadek
{
    const char *opis;
    std::function<void(TfrSelDlg &)> kroki;   // what the user ticks, in order
    const char *dni;
    // Expected texts, "0" or "1", of WOLNE, PRACUJACE and PARZYSTE_NIEPARZYSTE.
    const char *wolne, *pracujace, *parzyste;
};

// The order of ticks within a row matters, since a later option clears an earlier one. With no
// option ticked, all seven days are given.
const Przypadek kPrzypadki[] = {
    {"untouched", [](TfrSelDlg &) {}, "1111111", "0", "0", "0"},
    {"holidays", [](TfrSelDlg &d) { d.ckWolne->changeValue(true); }, "0000000", "1", "0", "0"},
    {"working days", [](TfrSelDlg &d) { d.ckPracujace->changeValue(true); }, "1111111", "0", "1", "0"},
    {"chosen days",
     [](TfrSelDlg &d) {
         // Choosing days starts from none: only the boxes ticked afterwards, index 0 for Monday
         // and 4 for Friday, come back as "1".
         d.ckWybraneDni->changeValue(true);
         d.ckDni[0]->changeValue(true);
         d.ckDni[4]->changeValue(true);
     },
     "1000100", "0", "0", "0"},
    {"holidays win over chosen days, which they clear",
     [](TfrSelDlg &d) {
         d.ckWybraneDni->changeValue(true);
         // The Tuesday tick must leave no trace once holidays are chosen, so the result is seven
         // zeros and not "0100000".
         d.ckDni[1]->changeValue(true);
         d.ckWolne->changeValue(true);
     },
     "0000000", "1", "0", "0"},
    {"chosen days then working days: the boxes hidden, every day again",
     [](TfrSelDlg &d) {
         d.ckWybraneDni->changeValue(true);
         // Here too the single tick, Wednesday, is dropped, but working days bring back all seven
         // ones.
         d.ckDni[2]->changeValue(true);
         d.ckPracujace->changeValue(true);
     },
     "1111111", "0", "1", "0"},
    {"every n-th clears holidays",
     [](TfrSelDlg &d) {
         // Holidays alone would give seven zeros; ticking every n-th afterwards must bring the
         // days back to ones as well as clear the option.
         d.ckWolne->changeValue(true);
         d.ckParzyste->changeValue(true);
     },
     "1111111", "0", "0", "1"},
    {"working days clear every n-th",
     [](TfrSelDlg &d) {
         d.ckParzyste->changeValue(true);
         d.ckPracujace->changeValue(true);
     },
     "1111111", "0", "1", "0"},
};

class WzorDni : public Crm
{
protected:
    ModalDriver kierowca;
};

}   // namespace

TEST_F(WzorDni, TheOptionsClearEachOtherAndGiveTheDays)
{
    for (const Przypadek &p : kPrzypadki) {
        SCOPED_TRACE(p.opis);
        // The map carries the dates in and the results out, so each round builds a new one and no
        // answer is left from the row before.
        TAppMapa wartosci{{QStringLiteral("DATA_OD"), QStringLiteral("2024-11-04")},
                          {QStringLiteral("DATA_DO"), QStringLiteral("2024-11-10")}};
        TAppMapa params;
        bool dniWidoczne = true;
        kierowca
            .then([&](QWidget *okno) {
                auto *d = qobject_cast<TfrSelDlg *>(okno);
                ASSERT_NE(d, nullptr);
                p.kroki(*d);
                // Read while the dialog is still open. Visibility is asked relative to the dialog,
                // so the answer does not depend on the dialog itself being on screen.
                dniWidoczne = d->lcgDni->isVisibleTo(d);
                EXPECT_EQ(dniWidoczne, tak(d->ckWybraneDni));
            })
            .press(QStringLiteral("btZatwierdz"));
        EXPECT_GT(AppIF->Dialog(IDX("DI_SEL"), &wartosci, &params, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
        // Drops whatever steps are left, so a round that failed cannot pass them to the next row's
        // dialog.
        kierowca.clear();
        EXPECT_EQ(dni(wartosci), QLatin1String(p.dni));
        EXPECT_EQ(wartosci[QStringLiteral("WOLNE")], QLatin1String(p.wolne));
        EXPECT_EQ(wartosci[QStringLiteral("PRACUJACE")], QLatin1String(p.pracujace));
        EXPECT_EQ(wartosci[QStringLiteral("PARZYSTE_NIEPARZYSTE")], QLatin1String(p.parzyste));
        // The interval is "1" in every row, even where every n-th is ticked, because no row
        // changes the number.
        EXPECT_EQ(wartosci[QStringLiteral("INTERWAL")], QStringLiteral("1"));
        EXPECT_FALSE(wartosci[QStringLiteral("DATA_OD")].isEmpty());
    }
}

// Follows the every-n-th option through off, on, off and on again, and confirms with it on. The
// dates are given in reverse on purpose, the start six days after the end.
TEST_F(WzorDni, EveryNthTicksAllDaysAndOffersOnlyTheDay)
{
    TAppMapa wartosci{{QStringLiteral("DATA_OD"), QStringLiteral("2024-11-10")},
                      {QStringLiteral("DATA_DO"), QStringLiteral("2024-11-04")}};
    TAppMapa params;
    QString tytul;
    kierowca
        .then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrSelDlg *>(okno);
            ASSERT_NE(d, nullptr);
            tytul = d->stxTytul->text();
            // The number and its period are locked until the option is ticked, and the day boxes
            // are hidden from the start.
            EXPECT_FALSE(d->edOkres->isEnabled());
            EXPECT_FALSE(d->cbOkres->isEnabled());
            EXPECT_FALSE(d->lcgDni->isVisibleTo(d));
            d->ckParzyste->changeValue(true);
            EXPECT_TRUE(d->edOkres->isEnabled());
            EXPECT_TRUE(d->cbOkres->isEnabled());
            // Ticking the option also ticks all seven boxes, which is where the seven ones in the
            // result come from.
            for (const w::CheckBoxEdit *c : d->ckDni)
                EXPECT_TRUE(tak(c));
            // The helper needs its namespace here: the new variable has the same name and is
            // already in scope in its own initializer.
            QComboBox *lista = ctc_test::lista(d->cbOkres);
            ASSERT_NE(lista, nullptr);
            // The count is asserted before item 0 is read and chosen below.
            ASSERT_EQ(lista->count(), 1);
            EXPECT_EQ(lista->itemText(0), QStringLiteral("Dzień"));
            wybierz(lista, 0);
            d->edOkres->changeValue(3);
            obraz(okno, "kps_wzor_dni");
            // Unticking locks the number again but does not reset it: the 3 entered before comes
            // back as INTERWAL after the second tick.
            d->ckParzyste->changeValue(false);
            EXPECT_FALSE(d->edOkres->isEnabled());
            d->ckParzyste->changeValue(true);
        })
        .press(QStringLiteral("btZatwierdz"));
    // An end before the start is accepted as given.
    EXPECT_GT(AppIF->Dialog(IDX("DI_SEL"), &wartosci, &params, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · ZAZNACZ DNI NA KALENDARZU · "));
    EXPECT_EQ(wartosci[QStringLiteral("OKRES")], QStringLiteral("Dzień"));
    EXPECT_EQ(wartosci[QStringLiteral("INTERWAL")], QStringLiteral("3"));
    EXPECT_EQ(dni(wartosci), QStringLiteral("1111111"));
    // Both dates are compared as dates, not as texts, so the check does not rest on the format in
    // which the dialog writes them. They come back unswapped.
    EXPECT_EQ(vyn::rtl::StrToDate(wartosci[QStringLiteral("DATA_DO")]), QDate(2024, 11, 4));
    EXPECT_EQ(vyn::rtl::StrToDate(wartosci[QStringLiteral("DATA_OD")]), QDate(2024, 11, 10));
    // The reversed range must not raise a message either.
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}
