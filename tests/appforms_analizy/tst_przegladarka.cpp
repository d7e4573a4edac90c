// SPDX-License-Identifier: GPL-3.0-or-later
// The help and service browser: a local file shown in the frame, a web address handed to the
// system browser through the recorded shell-open function, and the refusals.

#include "AnalizyTestSupport.h"

#include "MessageRecorder.h"
#include "Shell.h"
#include "ufmPrzegladarkaWWW.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

using namespace analizy_test;

class Przegladarka : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { prepare(); }

    void SetUp() override
    {
        poprzednia = vyn::rtl::setShellFunction([this](const vyn::rtl::ShellRequest &r) {
            otwarte << r.target;
            return true;
        });
        ASSERT_TRUE(katalog.isValid());
        plik = katalog.filePath(QStringLiteral("pomoc.html"));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><p>Strona pomocy</p></body></html>");
    }

    void TearDown() override { vyn::rtl::setShellFunction(poprzednia); }

    static std::unique_ptr<TfmPrzegladarkaWWW> otworz(const TAppMapa &params)
    {
        auto f = std::make_unique<TfmPrzegladarkaWWW>(mapa(params), TvynMap<QObject *>(), nullptr);
        f->Inicjalizuj();
        return f;
    }

    vyn::rtl::ShellFunction poprzednia;
    QStringList otwarte;
    QTemporaryDir katalog;
    QString plik;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace

TEST_F(Przegladarka, PlikWygrywaZAdresem)
{
    auto f = otworz({{"FILE", plik}, {"ADRES_WWW", "https://tarvo.example/"}});
    EXPECT_EQ(f->WebBrowser->source(), QUrl::fromLocalFile(plik));
    EXPECT_TRUE(f->WebBrowser->toPlainText().contains(QStringLiteral("Strona pomocy")));
    EXPECT_TRUE(otwarte.isEmpty());
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    // Back on a fresh frame: nothing happens.
    f->sbBackClick();
    EXPECT_EQ(f->WebBrowser->source(), QUrl::fromLocalFile(plik));
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

TEST_F(Przegladarka, BrakPlikuIAdresu)
{
    const struct
    {
        TAppMapa params;
        const char *komunikat;
    } przypadki[] = {
        // A missing file: its message whatever the path, and the address is not tried.
        {{{"FILE", "/nie/ma/takiego.html"}, {"ADRES_WWW", "https://tarvo.example/"}},
         "Brak pliku pomocy 'pomoc.html'."},
        {{}, "Brak URL."},
        // Only web addresses are handed on.
        {{{"ADRES_WWW", "file:///etc/passwd"}}, "Brak URL."},
        {{{"ADRES_WWW", "/usr/bin/xterm"}}, "Brak URL."},
        {{{"ADRES_WWW", "javascript:alert(1)"}}, "Brak URL."},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        otworz(p.params);
        EXPECT_EQ(komunikaty.texts(), QStringList({QString::fromUtf8(p.komunikat)}));
    }
    EXPECT_TRUE(otwarte.isEmpty());
}

TEST_F(Przegladarka, AdresDoPrzegladarkiSystemu)
{
    const QString adres = QStringLiteral("https://tarvo.example/serwis?a=1&b=ż");
    auto f = otworz({{"ADRES_WWW", adres}});
    EXPECT_EQ(otwarte, QStringList({adres})) << "the address unchanged";
    EXPECT_TRUE(f->WebBrowser->toPlainText().contains(adres));
    // A refresh (the tab brought forward) shows the link again without starting the browser.
    f->Refresh(0);
    EXPECT_EQ(otwarte.size(), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}
