// SPDX-License-Identifier: GPL-3.0-or-later
// The MRP parameters dialog offscreen: its defaults, the warehouse lists, the "Stany" tab following
// the current-stock box, the debug box of a developer, and the dates it refuses.

#include "DemandSupport.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ufrMRPInputDlg.h"
#include "uvynFormularz.h"

#include <QDialog>
#include <QListWidget>
#include <string_view>

using namespace dmd_test;

namespace mrp_input_test {

// AppData->Data is one value for the whole process, so each test saves it, works on 1 March 2027
// and puts the old value back; tests in other fixtures then see the date they had before.
class MrpInput : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dmd_test::application(); }
    // The login's working date, as the login sets it.
    void SetUp() override
    {
        saved = AppData->Data;
        AppData->Data = QDateTime(QDate(2027, 3, 1), QTime());
    }
    void TearDown() override { AppData->Data = saved; }
    QDateTime saved;
};

// values and params must stand above dialog: members are built in that order and destroyed in
// reverse, and the dialog is given the addresses of both maps.
struct Opened
{
    TAppMapa values;
    TAppMapa params;
    TfrMRPInputDlg dialog{&values, &params, nullptr};
    Opened() : Opened(TAppMapa{}) {}
    explicit Opened(const TAppMapa &given) : params(given)
    {
        dialog.Inicjalizuj();
        dialog.AfterCreate();
    }
    // Each call collects into a fresh map, so a key the dialog no longer writes cannot linger from
    // an earlier read.
    TAppMapa read()
    {
        TAppMapa out;
        dialog.WczytajWartosci(&out);
        return out;
    }
};

// Ticks or clears the entry of the warehouse in the list.
void tick(QListWidget *list, const QString &warehouse, bool on)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toString() == warehouse)
            list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void tickAll(QListWidget *list, bool on)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

TEST_F(MrpInput, DefaultsAsTheBindingTable)
{
    Opened o;
    EXPECT_EQ(o.params.at(QStringLiteral("_@TITLE")), QStringLiteral(" · PARAMETRY MRP · "));
    EXPECT_FALSE(o.dialog.dtDateFrom->isEnabled());
    const TAppMapa v = o.read();
    const QDate today(2027, 3, 1);
    // The fallback is an invalid QDate, so text that cannot be parsed fails the comparison rather
    // than passing for the working date.
    EXPECT_EQ(vyn::rtl::StrToDateDef(v.at(QStringLiteral("DATE_FROM")), QDate()), today);
    EXPECT_EQ(vyn::rtl::StrToDateDef(v.at(QStringLiteral("DATE_TO")), QDate()), today.addDays(7));
    const std::pair<const char *, const char *> expected[] = {
        {"END_DATE_TYPE", "0"},
        {"USE_SZ", "1"},
        {"USE_ZZ", "1"},
        {"USE_MOQ", "1"},
        {"USE_FOQ", "1"},
        {"USE_LT", "0"},
        {"USE_PD", "1"},
        {"USE_PP", "0"},
        {"ZPRPZ_STATUS_NIEZAPLANOWANE", "1"},
        {"ZPRPZ_STATUS_ZAPLANOWANE", "1"},
        {"ZPRPZ_STATUS_PRODUKCJA_ROZPOCZETA", "1"},
        {"ZO_STATUS_BRUDNOPIS", "1"},
        {"ZO_STATUS_ZATWIERDZONE", "1"},
        {"DEBUG", "0"},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(v.at(QLatin1String(key)), QLatin1String(value)) << key;
    // The 14 pairs above plus DATE_FROM, DATE_TO and the two warehouse lists make 18 keys; a
    // parameter added to the dialog's output must be counted here too.
    EXPECT_EQ(v.size(), std::size(expected) + 4);
    EXPECT_EQ(o.dialog.cbEndDateType->item()->properties().choices.size(), 3u);
    EXPECT_EQ(o.dialog.cbEndDateType->item()->properties().choices[2].description,
              QStringLiteral("termin realizacji zamówienia od odbiorcy"));
    // Every warehouse ticked on both tabs.
    const int warehouses = tekstZBazy(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY")).toInt();
    EXPECT_EQ(o.dialog.clbZapotrzebowanie->count(), warehouses);
    EXPECT_EQ(o.dialog.clbStany->count(), warehouses);
    // The list starts with -1 and each ticked warehouse adds a comma and its id, so commas count
    // warehouses: three ticked give -1,a,b,c with three commas.
    EXPECT_EQ(v.at(QStringLiteral("MGZ_ID_LIST_ZPT")).count(u','), warehouses);
    EXPECT_EQ(v.at(QStringLiteral("MGZ_ID_LIST_STN")), v.at(QStringLiteral("MGZ_ID_LIST_ZPT")));

    // A caller's title stays.
    Opened titled(TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral("Plan")}});
    EXPECT_EQ(titled.params.at(QStringLiteral("_@TITLE")), QStringLiteral("Plan"));
}

TEST_F(MrpInput, TheTickedWarehousesAndTheStockTab)
{
    // The world comes first so that its warehouses are in the database when the dialog fills its
    // lists.
    mrp_test::World world;
    Opened o;
    const struct
    {
        std::vector<QString> ticked;
        QString list;
    } cases[] = {{{world.w1, world.w2}, QStringLiteral("-1,") + world.w1 + u',' + world.w2},
                 {{world.w2}, QStringLiteral("-1,") + world.w2},
                 {{}, QStringLiteral("-1")}};
    for (const auto &k : cases) {
        for (QListWidget *l : {o.dialog.clbZapotrzebowanie, o.dialog.clbStany}) {
            // Warehouses start ticked and the case before leaves its own ticks, so both lists are
            // cleared before the case is set up.
            tickAll(l, false);
            for (const QString &w : k.ticked)
                tick(l, w, true);
        }
        const TAppMapa v = o.read();
        EXPECT_EQ(v.at(QStringLiteral("MGZ_ID_LIST_ZPT")), k.list);
        EXPECT_EQ(v.at(QStringLiteral("MGZ_ID_LIST_STN")), k.list);
    }
    // A grey entry does not count.
    tick(o.dialog.clbStany, world.w1, true);
    // tick() sets only checked or unchecked, so grey is set directly. The last case left the list
    // cleared, so w1 is the one entry that could have joined the -1.
    for (int i = 0; i < o.dialog.clbStany->count(); ++i)
        if (o.dialog.clbStany->item(i)->data(Qt::UserRole).toString() == world.w1)
            o.dialog.clbStany->item(i)->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(o.dialog.GetMgzIdStany(), QStringLiteral("-1"));

    const auto stockTab = [&] {
        return vyn::widgets::LayoutGroup::isItemVisible(&o.dialog, QStringLiteral("lcgStany"));
    };
    EXPECT_TRUE(stockTab());
    zrzutOkna(&o.dialog, "parametry_mrp");
    for (int tab = 0; tab < 3; ++tab) {
        o.dialog.lcgZakladki->setItemIndex(tab);
        const QByteArray name = QByteArray("parametry_mrp_") + QByteArray::number(tab);
        zrzutOkna(&o.dialog, name.constData());
    }
    const vyn::widgets::EditProperties &p = o.dialog.ckUseSZ->item()->properties();
    o.dialog.ckUseSZ->changeValue(p.valueUnchecked);
    EXPECT_FALSE(stockTab());
    // Hiding the tab does not empty its list: the hidden w1 is still read out, and USE_SZ alone
    // tells that stock is off.
    tick(o.dialog.clbStany, world.w1, true);
    EXPECT_EQ(o.read().at(QStringLiteral("MGZ_ID_LIST_STN")), QStringLiteral("-1,") + world.w1);
    EXPECT_EQ(o.read().at(QStringLiteral("USE_SZ")), QStringLiteral("0"));
    o.dialog.ckUseSZ->changeValue(p.valueChecked);
    EXPECT_TRUE(stockTab());
}

TEST_F(MrpInput, TheDebugBoxOnlyForADeveloper)
{
    // The loop variable shares its name with the vyn namespace; lookup of a name before :: passes
    // over variables, so vyn::widgets still means the namespace.
    for (const char *vyn : {"", "0", "1"}) {
        AppData->Uzytkownik()[QStringLiteral("VYN")] = QLatin1String(vyn);
        Opened o;
        // string_view compares characters; == on two const char pointers would compare addresses.
        EXPECT_EQ(vyn::widgets::LayoutGroup::isItemVisible(&o.dialog, QStringLiteral("lciDebug")),
                  std::string_view(vyn) == "1")
            << vyn;
        EXPECT_FALSE(o.dialog.ckDebug->isEnabled());
    }
    // The user's map outlives the test, so the key is taken out again.
    AppData->Uzytkownik().erase(QStringLiteral("VYN"));
}

TEST_F(MrpInput, AStartAfterTheEndIsRefusedAndTheDialogStaysOpen)
{
    const QDate today = AppData->Data.date();
    const QString refusal = QStringLiteral("Data początkowa musi być wcześniejsza niż data końcowa.");
    const struct
    {
        // The start stays at its default, 1 March: an end of 28 February gives -1, while the same
        // day already passes with 1.
        QDate end;
        int result;
    } cases[] = {{today.addDays(-1), -1}, {today, 1}, {today.addDays(30), 1}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.end.toString().toStdString());
        Opened o;
        // Were the date not set, the default end of 8 March would remain and the refused case
        // would test a valid period, hence the fatal check.
        ASSERT_TRUE(o.dialog.Kontrolki->SetValueToControl(QStringLiteral("DATE_TO"), vyn::rtl::DateToStr(k.end)));
        MessageRecorder messages{MessageRecorder::Expecting};
        const QStringList shown = k.result > 0 ? QStringList() : QStringList{refusal};
        o.dialog.btZatwierdzClick();
        EXPECT_EQ(o.dialog.JakiWynik(), k.result);
        // Refused, the dialog is not closed.
        EXPECT_EQ(o.dialog.result() == QDialog::Accepted, k.result > 0);
        EXPECT_EQ(messages.texts(), shown);
        // The check on its own says the refusal again.
        EXPECT_EQ(o.dialog.SprawdzPoprawnosc(), k.result);
        EXPECT_EQ(messages.texts(), shown + shown);
    }
}

}   // namespace mrp_input_test
