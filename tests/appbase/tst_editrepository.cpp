// SPDX-License-Identifier: GPL-3.0-or-later
// The data module's edit repository and image lists: every standing item with its kind, the
// display of values under the regional settings, pictures, handlers; a gallery of every item.
#include "Convert.h"
#include "EditItem.h"
#include "Editors.h"
#include "GridTableView.h"
#include "ImageList.h"
#include "RepositoryDelegate.h"
#include "Style.h"
#include "uAppRepozytoria.h"

#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vyn::widgets;

namespace {

// Checks the data module's shared edit repository: which items it holds, how each turns a value
// into text and a picture, and how the items work in editors and grid columns. Most tests fetch
// items by name through this helper, whose result is null for an unknown name, and ask them
// directly. Others build an editor from an item, or apply the repository to a grid and look at the
// painted pixels. The image lists are tested beside it, since an item's picture index must lead to
// a real icon. The repository is obtained from TAppRepozytoria, not built by the tests.
EditItem *item(const char *name)
{
    return TAppRepozytoria::cxerMain().get(QString::fromLatin1(name));
}

}   // namespace

TEST(EditRepositoryOfTheDataModule, StandingItemsWithTheirKinds)
{
    EditRepository &r = TAppRepozytoria::cxerMain();
    // An exact count, so adding or removing a standing item means changing this number too.
    EXPECT_EQ(r.count(), 85);
    ASSERT_NE(r.get(QStringLiteral("erFrKwota")), nullptr);
    // Names are case-sensitive: the lower-case spelling finds nothing.
    EXPECT_EQ(r.get(QStringLiteral("erfrkwota")), nullptr);
    const std::pair<const char *, EditKind> kinds[] = {
        {"cxerKwota", EditKind::Currency},
        {"erFrKwota", EditKind::Calc},
        {"cxerPostep", EditKind::ProgressBar},
        {"cxerBool", EditKind::CheckBox},
        {"erFrDataCzas", EditKind::Date},
        {"cxerCzas", EditKind::Time},
        {"erFrHaslo", EditKind::Text},
        {"erFrMemo", EditKind::Memo},
        {"erLookupComboBox", EditKind::LookupComboBox},
        {"erFrButtonEditNull", EditKind::ButtonEdit},
        {"erAdresEmail", EditKind::HyperLink},
        {"erLczRodzaj", EditKind::RadioGroup},
        {"erKjkStatus", EditKind::ImageComboBox},
        {"erDewMgzStatusExt", EditKind::ImageComboBox},
        {"erDpwRodzaj", EditKind::ImageComboBox},
    };
    for (const auto &[name, kind] : kinds) {
        // Must stop the test on null, because the next line uses the pointer.
        ASSERT_NE(item(name), nullptr) << name;
        EXPECT_EQ(item(name)->kind(), kind) << name;
    }
    // Ties the list of editors to the repository: an entry in Edytory() without an item of that
    // name fails here.
    for (const TAppEdytor &e : TAppRepozytoria::Edytory())
        EXPECT_NE(r.get(e.Nazwa), nullptr) << e.Nazwa.toStdString();
    EXPECT_EQ(item("erFrButtonEditNull")->properties().buttons.size(), 2u);
    EXPECT_TRUE(item("erFrHaslo")->properties().password);
    // Pins the first colour of the progress bar by its exact red, green and blue parts.
    EXPECT_EQ(item("cxerPostep")->properties().beginColor, QColor(0, 64, 128));
}

TEST(EditRepositoryOfTheDataModule, DisplayUnderRegionalSettings)
{
    // The thousands separator is a no-break space, so 1234.5 reads "1", this character, then
    // "234,50". An ordinary space in the expected text would not match.
    const QChar nb(0x00A0);
    struct Case
    {
        const char *item;
        QVariant value;
        QString text;
        int image;   // -1: none
    };
    // Decimals depend on the item: erFrIlosc drops trailing zeros and shows 3.0 as "3",
    // cxerProcent shows 23 as "23,00" and erFrKursWaluty gives six places. Choice items may give
    // text, a picture or both. An empty text with -1, as for "NZN", means that the cell stays
    // blank.
    const Case cases[] = {
        {"cxerKwota", 1234.5, QStringLiteral("1") + nb + QStringLiteral("234,50"), -1},
        {"cxerKwota", -1234.5, QStringLiteral("-1") + nb + QStringLiteral("234,50"), -1},
        {"erFrIlosc", 2.5, QStringLiteral("2,5"), -1},
        {"erFrIlosc", 3.0, QStringLiteral("3"), -1},
        {"cxerIlosc", 1234.5678, QStringLiteral("1") + nb + QStringLiteral("234,5678"), -1},
        {"cxerCena", 24.5877, QStringLiteral("24,5877"), -1},
        {"cxerFrCena_Zakupu", 12.4, QStringLiteral("12,40"), -1},
        {"cxerProcent", 23, QStringLiteral("23,00"), -1},
        {"erFrKursWaluty", 4.1, QStringLiteral("4,100000"), -1},
        {"cxerPrdTyp", 1, QStringLiteral("Produkt"), 48},
        {"imSystemowy", 1, QString(), 64},
        {"erNieTak", 0, QString(), -1},
        {"erNieTak", 1, QString(), 74},
        {"erStanyStatus", -1, QStringLiteral("Niestanowy"), 50},
        {"imPrdNiestanowy", 0, QString(), 50},
        {"imPrdNiestanowy", 1, QString(), -1},
        {"imDewEtykieta", QStringLiteral("ARC"), QStringLiteral("Archiwum"), 31},
        {"imDewEtykieta", QStringLiteral("NZN"), QString(), -1},
        {"cxerDataCzas", QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QStringLiteral("2024-03-05 14:07"), -1},
        {"cxerCzas", QTime(9, 5, 30), QStringLiteral("09:05"), -1},
        {"erPrdStatus", 4, QStringLiteral("Zakończona"), 3},
        {"erSrwTyp", 0, QStringLiteral("Naprawa"), -1},
        {"erTopTyp", 1, QStringLiteral("Montaż"), -1},
        {"erTopWymagana", 0, QStringLiteral("Nie"), -1},
        {"erNsrHsStatus", 3, QStringLiteral("Sprzedaż"), -1},
        {"erNsrHsDewStatus", 1, QStringLiteral("W brudnopisie"), -1},
        {"erPrdCechyStatus", 2, QStringLiteral("Cecha"), -1},
        {"erPrdKontrolujStan", 1, QStringLiteral("Stanowy"), -1},
        {"erDewZkStatus", 2, QStringLiteral("Zatwierdzony"), -1},
        {"erDewZkRozliczenie", 0, QStringLiteral("Nierozliczony"), -1},
        {"erKwlAutomat", 0, QStringLiteral("Użytkownika"), -1},
        {"erKwlAutomat", 1, QStringLiteral("System"), -1},
        {"erCnnBrutto", 0, QStringLiteral("Netto"), -1},
        {"erCnnBrutto", 1, QStringLiteral("Brutto"), 11},
        {"erCenAktualizacja", 0, QString(), 58},
        {"erCenAktualizacja", 1, QString(), 33},
        {"erCenMarzaStatus", 0, QString(), -1},
        {"erCenMarzaStatus", 2, QString(), 73},
        {"imDomyslny", 1, QString(), 74},
        {"imGprdDomyslne", 0, QString(), -1},
        {"imGprdDomyslne", 1, QString(), 24},
        {"imNieaktywny", 0, QString(), -1},
        {"erKntTyp", 2, QStringLiteral("Odbiorca i dostawca"), -1},
        {"erKntKrajStatus", 1, QStringLiteral("Unijny"), -1},
        {"imKntStatus", 3, QString(), 73},
        {"imKntStatus", -1, QString(), 85},
    };
    for (const Case &c : cases) {
        const EditItem *i = item(c.item);
        EXPECT_EQ(i->displayText(c.value), c.text) << c.item;
        EXPECT_EQ(i->imageIndex(c.value), c.image) << c.item;
        // The icon must be missing exactly when the index is -1, so an index whose picture cannot
        // be found also fails.
        EXPECT_EQ(i->icon(c.value).isNull(), c.image < 0) << c.item;
    }
    // The number 1, not only a boolean true, has to count as checked.
    EXPECT_EQ(item("cxerBool")->checkState(1), CheckState::Checked);
    EXPECT_TRUE(item("cxerBool")->properties().readOnly);
}

TEST(EditRepositoryOfTheDataModule, DateTimeEditorRoundTrip)
{
    // Created without a parent widget, so the test owns the editor and the unique_ptr deletes it.
    std::unique_ptr<EditorWidget> e(createEditor(TAppRepozytoria::cxerMain().item(QStringLiteral("cxerDataCzas"))));
    const QDateTime chwila(QDate(2024, 3, 5), QTime(14, 7));
    e->setValue(chwila);
    // Reaches the line edit inside the editor, so the text can be replaced much as a user would do
    // it.
    auto *line = e->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("2024-03-05 14:07"));
    line->setText(QStringLiteral("2024-03-06 08:30"));
    // post() takes the typed text over into the value, so it must succeed before the value is
    // read.
    ASSERT_TRUE(e->post());
    EXPECT_EQ(e->value().toDateTime(), QDateTime(QDate(2024, 3, 6), QTime(8, 30)));
}

TEST(EditRepositoryOfTheDataModule, HandlersAreTheNormalisers)
{
    // Starts from a database null. validate() changes the variant in place, and the quantity item
    // turns null into 0.
    QVariant v = vyn::rtl::NullVariant();
    QString error;
    ASSERT_TRUE(item("cxerIlosc")->validate(v, error));
    EXPECT_EQ(v.toDouble(), 0.0);
    EditState s{QStringLiteral("-12"), 3, QVariant(), true, false};
    // Checks that a handler is attached at all, since calling an empty one would fail.
    ASSERT_TRUE(item("cxerFrKwota")->onChange);
    // The handler edits the state it is given: the text "-12" comes back as "12", so this item
    // does not accept a minus sign.
    item("cxerFrKwota")->onChange(s);
    EXPECT_EQ(s.text, QStringLiteral("12"));
}

TEST(ImageListsOfTheDataModule, NamedPicturesComeFromTheTheme)
{
    // Pairs of list name and picture index; a list appears once for each index that is checked.
    const std::pair<const char *, int> named[] = {{"il1", 52},         {"il1", 77},         {"cxilButtons", 0},
                                                  {"cxilButtons", 1},  {"ilActions16", 33}, {"ilActions16", 39},
                                                  {"ilActions16", 45}, {"ilActions16", 46}, {"ilActions16", 74},
                                                  {"ilButtons", 18},   {"ilButtons", 19},   {"ilButtons", 72}};
    for (const auto &[list, index] : named) {
        const ImageList *l = TAppRepozytoria::ListaObrazow(QString::fromLatin1(list));
        ASSERT_NE(l, nullptr) << list;
        // The name and the pixmap are tested apart, because a name may be set while the theme
        // yields no picture for it.
        EXPECT_FALSE(l->iconName(index).isEmpty()) << list << index;
        EXPECT_FALSE(l->pixmap(index).isNull()) << list << index;
    }
    // An unknown list gives null rather than an empty list, so callers have to check the result.
    EXPECT_EQ(TAppRepozytoria::ListaObrazow(QStringLiteral("ilNieznana")), nullptr);
}

// Every standing item in an editor of its own; the picture goes to TARVO_GALLERY when set.
TEST(EditRepositoryOfTheDataModule, GalleryOfEveryItem)
{
    // The scroll area lives on the stack and later takes ownership of the form, which in turn owns
    // the editors as its children.
    QScrollArea area;
    auto *form = new QWidget;
    auto *layout = new QFormLayout(form);
    EditRepository &r = TAppRepozytoria::cxerMain();
    for (int i = 0; i < r.count(); ++i) {
        const EditItemPtr it = r.at(i);
        EditorWidget *e = createEditor(it, form);
        ASSERT_NE(e, nullptr) << it->name().toStdString();
        // An item with choices gets the second one, or the first when there is no other. The
        // remaining items get a sample that fits their kind: a date, 1 for a check box, 60 for a
        // progress bar, a word for text and 1234.5 for the rest. A lookup without choices stays
        // without a value.
        const auto &choices = it->properties().choices;
        if (!choices.empty())
            e->setValue(choices.size() > 1 ? choices[1].value : choices[0].value);
        else if (it->kind() == EditKind::Date)
            e->setValue(QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
        else if (it->kind() == EditKind::CheckBox || it->kind() == EditKind::ProgressBar)
            e->setValue(it->kind() == EditKind::CheckBox ? 1 : 60);
        else if (it->kind() == EditKind::HyperLink)
            e->setValue(QStringLiteral("biuro@firma.pl"));
        else if (it->kind() != EditKind::LookupComboBox)
            e->setValue(it->kind() == EditKind::Text || it->kind() == EditKind::Memo
                                || it->kind() == EditKind::ButtonEdit
                            ? QVariant(QStringLiteral("Tekst"))
                            : QVariant(1234.5));
        // Keeps memo editors low, so they do not stretch the gallery picture.
        if (it->kind() == EditKind::Memo)
            e->setFixedHeight(40);
        layout->addRow(it->name(), e);
    }
    area.setWidget(form);
    // The form is not shown, so its size is set by hand; the height follows what the layout asks
    // for.
    form->resize(420, form->sizeHint().height());
    const QPixmap shot = form->grab();
    EXPECT_FALSE(shot.isNull());
    // Without the variable the path is empty and no file is written, but the form has still been
    // drawn and checked.
    const QString dir = qEnvironmentVariable("TARVO_GALLERY");
    if (!dir.isEmpty())
        shot.save(QDir(dir).filePath(QStringLiteral("edit_repository.png")));
}

// Grid cells painted through the items: amounts, status pictures, check marks, progress, links.
TEST(EditRepositoryOfTheDataModule, GridColumnsPaintThroughTheItems)
{
    // The position in this list is the column number. It must match the order of the values below,
    // or an item would paint data of the wrong type.
    const char *const items[] = {"cxerKwota",    "erPrdStatus", "cxerBool",    "cxerPostep",
                                 "erAdresEmail", "imSystemowy", "cxerDataCzas"};
    QStandardItemModel model(6, 7);
    for (int r = 0; r < 6; ++r) {
        // The values spread over the six rows: amounts run from -2000 to 4172.5, so both signs
        // occur, the status repeats 1 to 4, progress goes from 0 to 100 in steps of 20 and the day
        // from 5 to 10 March.
        const QVariant values[] = {r * 1234.5 - 2000,
                                   r % 4 + 1,
                                   r % 2,
                                   r * 20,
                                   QStringLiteral("biuro%1@firma.pl").arg(r),
                                   r % 2,
                                   QDateTime(QDate(2024, 3, 5 + r), QTime(14, 7))};
        for (int c = 0; c < 7; ++c)
            model.setData(model.index(r, c), values[c]);
    }
    GridTableView view;
    for (int c = 0; c < 7; ++c) {
        GridColumnSpec columnSpec;
        // Fields are named "1" to "7", one above the zero-based column of the model.
        columnSpec.field = QString::number(c + 1);
        columnSpec.caption = QString::fromLatin1(items[c]);
        // The caption doubles as the item's name, so the column heading shows which item paints
        // it.
        columnSpec.repositoryItem = columnSpec.caption;
        columnSpec.width = c == 4 ? 150 : 110;
        view.addColumn(columnSpec);
    }
    view.setModel(&model);
    view.setStyleSheetOf(TAppRepozytoria::cxsrMain().styleSheet(TAppRepozytoria::ArkuszDomyslny().Nazwa));
    // Comes after the columns are added, since their repositoryItem names say which item belongs
    // to which column.
    applyRepository(view, TAppRepozytoria::cxerMain());
    view.resize(860, 220);
    view.show();
    // The grid has to be on screen and laid out before cell positions are read and the picture is
    // taken.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto *table = static_cast<QTableView *>(view.tableWidget());
    // Column 1 is the status column; its delegate must be the one that paints through repository
    // items.
    EXPECT_NE(qobject_cast<RepositoryDelegate *>(table->itemDelegateForColumn(1)), nullptr);
    const QImage shot = view.grab().toImage();
    // The status picture of the first row is drawn: its cell is not one flat colour.
    const QRect cell =
        table->visualRect(table->model()->index(0, 1)).translated(table->viewport()->mapTo(&view, QPoint()));
    // Moves the right edge so that the leftmost 24 pixels remain: for a cell 110 wide the shift is
    // -86. This is where the picture is expected.
    const QImage part = shot.copy(cell.adjusted(0, 0, -cell.width() + 24, 0));
    bool varied = false;
    // Compares each pixel with the first one of its own line and stops at the first difference. A
    // plain background has none, so a difference means that something was painted there.
    for (int y = 0; y < part.height() && !varied; ++y)
        for (int x = 1; x < part.width() && !varied; ++x)
            varied = part.pixel(x, y) != part.pixel(0, y);
    EXPECT_TRUE(varied);
    // As in the gallery, a picture is saved only when the variable names a folder.
    const QString dir = qEnvironmentVariable("TARVO_GALLERY");
    if (!dir.isEmpty())
        shot.save(QDir(dir).filePath(QStringLiteral("edit_repository_grid.png")));
}
