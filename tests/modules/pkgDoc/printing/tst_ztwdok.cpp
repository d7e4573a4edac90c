// SPDX-License-Identifier: GPL-3.0-or-later
// The print-after-approval dialog (DI_SZBSPR) offscreen: its buttons by mode, its title and width,
// and the calls each button makes of the register's print and send slots (recorded by a logic
// object standing in at MI_DEW).

#include "DrukTestSupport.h"

#include "ufrZtwDokDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace druk_test;

namespace {

struct Wezwanie
{
    int slot;
    int id;
    TAppMapa params;
};

// Records the print and send calls; the first print may leave a template key in the result map.
class Rejestrator : public TLog
{
public:
    Rejestrator() : TLog(IDX("MI_DEW"))
    {
        for (const int slot : {sloty::dew::kDrukujDokument, sloty::dew::kWyslijDokument})
            UstawOperacje(slot, [this, slot](TAppMapa *p, QWidget *, int id, TAppMapa *w) {
                wezwania.push_back({slot, id, *p});
                if (!szablon.isEmpty() && wezwania.size() == 1)
                    (*w)[QStringLiteral("_@WSC_ID")] = szablon;
                return 1;
            });
    }
    std::vector<Wezwanie> wezwania;
    QString szablon;
};

class PoZatwierdzeniu : public Rejestr
{
protected:
    void SetUp() override
    {
        Rejestr::SetUp();
        komunikaty.clear();
    }
    void TearDown() override { AppData->Stanowisko().erase(QStringLiteral("JEDEN_WYDRUK")); }

    // A document of a contractor of its own with that copy count; its key.
    static int dokumentZKopiami(int kopie)
    {
        const int knt = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_KNT_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, ILOSC_KOPII_DOKUMENTOW) VALUES (%1, 'Z%1', %2)")
                    .arg(knt)
                    .arg(kopie));
        const int id = dokument(rodzajDruku(1, -1));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(knt).arg(id));
        return id;
    }
    std::unique_ptr<TfrZtwDokDlg> otworz(int id, const char *tylkoWydruki = "0")
    {
        m_wartosci = {{QStringLiteral("FK_DEW"), QString::number(id)}};
        m_params = {{QStringLiteral("TYLKO_WYDRUKI"), QLatin1String(tylkoWydruki)}};
        auto d = std::make_unique<TfrZtwDokDlg>(&m_wartosci, &m_params, nullptr);
        d->Inicjalizuj();
        d->AfterCreate();
        d->show();
        QCoreApplication::processEvents();
        return d;
    }
    static TAppMapa druk(const char *oryginalKopia, bool podglad = false)
    {
        TAppMapa p{{"WYDRUKOWANY", "0"}, {"_@WYBOR_SZABLONU", "1"}};
        if (!podglad)
            p["PODGLAD"] = "0";
        if (oryginalKopia)
            p["ORYGINAL_KOPIA"] = QLatin1String(oryginalKopia);
        return p;
    }
    // A click with the recorder standing in for the register (which made the test's documents).
    void klik(QToolButton *b)
    {
        Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_DEW"), &rejestr);
        b->click();
    }
    Rejestrator rejestr;
    TAppMapa m_wartosci, m_params;
};

TEST_F(PoZatwierdzeniu, ZarejestrowanyDialog)
{
    EXPECT_TRUE(AppIF->Dialogs.Exs(IDX("DI_SZBSPR")));
}

// The set: the original, then one copy per the contractor's count, each with the template the
// original reported; with 0 copies the original alone.
TEST_F(PoZatwierdzeniu, KompletWedlugLiczbyKopii)
{
    struct Przypadek
    {
        int kopie;
        const char *szablon;
        std::vector<TAppMapa> wezwania;
    };
    TAppMapa kopia9 = druk("K");
    kopia9["_@WSC_ID"] = "9";
    const std::vector<Przypadek> przypadki{
        {2, "", {druk("O"), druk("K"), druk("K")}},
        {2, "9", {druk("O"), kopia9, kopia9}},
        {0, "", {druk("O")}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.kopie);
        rejestr.wezwania.clear();
        rejestr.szablon = QLatin1String(p.szablon);
        const int id = dokumentZKopiami(p.kopie);
        auto d = otworz(id);
        EXPECT_EQ(d->Kopie(), p.kopie);
        klik(d->btDrukuj);
        ASSERT_EQ(rejestr.wezwania.size(), p.wezwania.size());
        for (std::size_t i = 0; i < p.wezwania.size(); ++i) {
            EXPECT_EQ(rejestr.wezwania[i].slot, sloty::dew::kDrukujDokument);
            EXPECT_EQ(rejestr.wezwania[i].id, id);
            EXPECT_EQ(rejestr.wezwania[i].params, p.wezwania[i]) << i;
        }
        EXPECT_TRUE(d->isVisible());
    }
}

// The single buttons, the title, the send button and the close.
TEST_F(PoZatwierdzeniu, PrzyciskiTytulIZamkniecie)
{
    const int id = dokumentZKopiami(1);
    auto d = otworz(id);
    EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · DOKUMENT ") + pole(id, "KOD") + QStringLiteral(" · "));
    EXPECT_TRUE(d->btZatwierdz->isHidden());
    EXPECT_EQ(d->btAnuluj->text(), u"Zamknij");
    const std::vector<std::pair<QToolButton *, const char *>> napisy{{d->btDrukuj, "DRUKUJ DOKUMENT"},
                                                                     {d->btDrkOrg, "DRUKUJ ORYGINAŁ"},
                                                                     {d->btKopia, "DRUKUJ KOPIĘ"},
                                                                     {d->btPodglad, "PODGLĄD WYDRUKU"},
                                                                     {d->btWyslij, "WYŚLIJ E-MAILEM"}};
    for (const auto &[b, tekst] : napisy) {
        EXPECT_EQ(b->text(), QString::fromUtf8(tekst));
        EXPECT_FALSE(b->isHidden());
        EXPECT_EQ(b->size(), QSize(100, 100));
        EXPECT_TRUE(b->font().bold());
    }
    obraz(d.get(), "druk_po_zatwierdzeniu");
    klik(d->btDrkOrg);
    klik(d->btKopia);
    klik(d->btPodglad);
    klik(d->btWyslij);
    ASSERT_EQ(rejestr.wezwania.size(), 4u);
    EXPECT_EQ(rejestr.wezwania[0].params, druk("O"));
    EXPECT_EQ(rejestr.wezwania[1].params, druk("K"));
    EXPECT_EQ(rejestr.wezwania[2].params, druk("O", true));
    EXPECT_EQ(rejestr.wezwania[3].slot, sloty::dew::kWyslijDokument);
    EXPECT_EQ(rejestr.wezwania[3].params, (TAppMapa{{"_ID_DEW", QString::number(id)}}));
    d->btAnuluj->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(d->JakiWynik(), 0);
}

// One-print mode shows three buttons and prints one unlabelled set; printing only hides the send
// button; each narrows the form.
TEST_F(PoZatwierdzeniu, JedenWydrukITylkoWydruki)
{
    const int id = dokumentZKopiami(2);
    const int pelna = otworz(id)->width();
    auto tylko = otworz(id, "1");
    EXPECT_TRUE(tylko->btWyslij->isHidden());
    EXPECT_EQ(tylko->width(), pelna - 110);

    AppData->Stanowisko()[QStringLiteral("JEDEN_WYDRUK")] = QStringLiteral("1");
    auto d = otworz(id);
    EXPECT_TRUE(d->JedenWydruk());
    EXPECT_TRUE(d->btDrkOrg->isHidden());
    EXPECT_TRUE(d->btKopia->isHidden());
    EXPECT_FALSE(d->btPodglad->isHidden());
    EXPECT_FALSE(d->btWyslij->isHidden());
    EXPECT_EQ(d->width(), pelna - 220);
    obraz(d.get(), "druk_po_zatwierdzeniu_jeden");
    klik(d->btDrukuj);
    klik(d->btPodglad);
    ASSERT_EQ(rejestr.wezwania.size(), 2u);
    EXPECT_EQ(rejestr.wezwania[0].params, druk(nullptr));
    EXPECT_EQ(rejestr.wezwania[1].params, druk(nullptr, true));
}

}   // namespace
