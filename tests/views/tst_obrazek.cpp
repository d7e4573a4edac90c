// SPDX-License-Identifier: GPL-3.0-or-later
// The picture frame: loading, removing, centring and stretching a picture, the recorded path, and
// the enlarged view through the free form or a window of its own.

#include "ViewsTestSupport.h"

#include "FileDialog.h"
#include "uxfmObrazek.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test gets a new frame and a new temporary folder, so a picture loaded or a switch set in
// one test cannot reach the next.
class ObrazekTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        views_test::prepare();
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(picture));
        image.fill(Qt::yellow);
        ASSERT_TRUE(image.save(secondPicture));
        QFile bad(broken);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        // The PNG signature followed by plain text: the file exists and starts like a picture, but
        // decoding it fails.
        bad.write("\x89PNG\r\n\x1a\n broken");
    }

    // Must stay above the three paths: members are initialised in the order of declaration, and
    // each path is built from this folder.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("zdjęcie.png"));
    const QString secondPicture = dir.filePath(QStringLiteral("drugie.png"));
    const QString broken = dir.filePath(QStringLiteral("zepsuty.png"));
    TxfmObrazek frame;
};

}   // namespace

TEST_F(ObrazekTest, LoadingChangesPictureAndPathOnlyWhenThePictureLoads)
{
    EXPECT_TRUE(frame.SciezkaObrazka().isEmpty());
    frame.WczytajObrazek(picture);
    EXPECT_EQ(frame.SciezkaObrazka(), picture);
    EXPECT_EQ(frame.Obrazek().size(), QSize(40, 30));

    // Three ways to fail: a missing file, one that does not decode and an empty path. The pixel is
    // checked beside the path, because a kept path alone would not show that the old picture
    // survived.
    for (const QString &path : {dir.filePath(QStringLiteral("brak.png")), broken, QString()}) {
        frame.WczytajObrazek(path);
        EXPECT_EQ(frame.SciezkaObrazka(), picture);
        EXPECT_EQ(frame.Obrazek().pixel(0, 0), QColor(Qt::darkCyan).rgb());
    }

    // Through the file dialog: cancelled, a file that does not load, then a good one.
    QString chosen;
    // The function captures chosen by reference, so each later assignment changes the dialog's
    // answer without installing a new function. An empty string plays the cancelled dialog.
    const auto previous = vyn::rtl::setFileDialogFunction([&](const vyn::rtl::FileDialogRequest &) { return chosen; });
    for (const QString &path : {QString(), broken}) {
        chosen = path;
        frame.sbDodaj->click();
        EXPECT_EQ(frame.SciezkaObrazka(), picture);
        EXPECT_EQ(frame.Obrazek().pixel(0, 0), QColor(Qt::darkCyan).rgb());
    }
    chosen = secondPicture;
    frame.sbDodaj->click();
    EXPECT_EQ(frame.SciezkaObrazka(), secondPicture);
    EXPECT_EQ(frame.Obrazek().pixel(0, 0), QColor(Qt::yellow).rgb());
    // The installed function refers to the local chosen, so the previous one has to be back before
    // this test returns.
    vyn::rtl::setFileDialogFunction(previous);
}

TEST_F(ObrazekTest, RemovingEmptiesPictureAndPathButKeepsTheSwitches)
{
    frame.WczytajObrazek(picture);
    // Centring is switched on before the removal so that the check of Wysrodkowany() has a state
    // that could be lost.
    frame.sbWysrodkuj->click();
    frame.UsunObrazek();
    EXPECT_TRUE(frame.SciezkaObrazka().isEmpty());
    EXPECT_TRUE(frame.Obrazek().isNull());
    EXPECT_TRUE(frame.Wysrodkowany());
    frame.WczytajObrazek(picture);
    frame.sbUsun->click();
    EXPECT_TRUE(frame.SciezkaObrazka().isEmpty());
}

TEST_F(ObrazekTest, TwoClicksOnCentreOrStretchRestoreTheDisplay)
{
    frame.WczytajObrazek(picture);
    // Alignment and scaling are compared together, so one comparison serves both buttons and also
    // notices a button that leaves the other setting changed.
    const auto display = [&] { return std::tuple(frame.imMain->alignment(), frame.imMain->hasScaledContents()); };
    const auto before = display();
    for (QToolButton *button : {frame.sbWysrodkuj, frame.sbRozciagnij}) {
        button->click();
        EXPECT_NE(display(), before);
        button->click();
        EXPECT_EQ(display(), before);
    }
    EXPECT_FALSE(frame.Wysrodkowany());
    EXPECT_FALSE(frame.Rozciagniety());
}

TEST_F(ObrazekTest, EnlargedViewGoesToTheFreeFormOrToAWindowOfItsOwn)
{
    frame.WczytajObrazek(picture);
    const int n = views_test::id("FFI_PKZOBR");
    TAppMapa received;
    QWidget *owner = nullptr;
    AppIF->FreeForms.InsOvr(n, [&](int index, QWidget *o, TAppMapa *params) {
        EXPECT_EQ(index, n);
        owner = o;
        // Copied, because the parameters are read after the click has returned.
        received = *params;
        return 0;
    });
    frame.sbPowieksz->click();
    EXPECT_EQ(owner, &frame);
    EXPECT_EQ(received[QStringLiteral("_@TITLE")], QStringLiteral("zdjęcie.png"));
    bool ok = false;
    // The parameter is text. toInt() gives 0 for unreadable text as well, so ok tells a real index
    // 0 from a failure.
    const int k = received[QStringLiteral("SAFE_IDX")].toInt(&ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(AppSafe->Get(k), static_cast<const void *>(&frame.Obrazek()));   // the picture itself, not a copy
    // With the entry gone, the same button has no free form to call and opens its own window,
    // which is found below as a child of the frame.
    AppIF->FreeForms.Del(n);

    frame.sbPowieksz->click();
    auto *window = frame.findChild<QDialog *>(QStringLiteral("fmObrazekPowiekszony"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("zdjęcie.png"));
    window->close();
}

TEST_F(ObrazekTest, HintsAndScreenshot)
{
    const std::pair<QToolButton *, const char *> hints[] = {
        {frame.sbDodaj, "Załaduj obrazek"},         {frame.sbUsun, "Usuń obrazek"},
        {frame.sbRozciagnij, "Rozciągnij obrazek"}, {frame.sbDrukuj, "Drukuj listę"},
        {frame.sbWysrodkuj, "Wyśrodkuj obrazek"},   {frame.sbPowieksz, "Powiększ obrazek"}};
    for (const auto &[button, hint] : hints)
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
    frame.sbDrukuj->click();   // a hook: nothing happens here
    QImage big(300, 200, QImage::Format_RGB32);
    big.fill(QColor(70, 130, 180));
    // A white diagonal scaled to the picture's sides: x = 299 gives 299 * 200 / 300 = 199, the
    // last row, so y stays inside the image.
    for (int x = 0; x < 300; ++x)
        big.setPixel(x, x * 200 / 300, qRgb(255, 255, 255));
    const QString path = dir.filePath(QStringLiteral("duzy.png"));
    ASSERT_TRUE(big.save(path));
    frame.WczytajObrazek(path);
    frame.sbWysrodkuj->click();
    frame.resize(451, 304);
    frame.show();
    // Saved in the temporary folder, so the check is that the frame can be drawn and written; the
    // image goes away with the fixture.
    EXPECT_TRUE(frame.grab().toImage().save(dir.filePath(QStringLiteral("obrazek.png"))));
}
