// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor groups' logic and edit form: a code unique among the siblings in any letter case,
// the parent refused when it is the group itself or one of its descendants, the parent picker with
// its two buttons and the null marker for a parent below 1, the common insert's refusals.

#include "CtcTestSupport.h"
#include "EditorTypes.h"
#include "uAppLog.h"
#include "uLogKgr.h"
#include "ufrKgrEdc.h"

#include <QLabel>
#include <QPushButton>

using namespace ctc_test;

namespace {

const QString kRodzic = QStringLiteral("FK_KGR_KGR");
const char *const kZlyRodzic = "Nieprawidłowa grupa nadrzędna. Proszę wskazać inną.";
const char *const kKodIstnieje = "Grupa o podanym kodzie już istnieje.";

LogKgr &kgr()
{
    return logika<LogKgr>("MI_KGR");
}

QString rodzicGrupy(const QString &id)
{
    return tekst(QStringLiteral("SELECT COALESCE(FK_KGR_KGR, -1) FROM KONTRAHENCI_GRUPY WHERE ID = %1").arg(id));
}

TfrKgrEdc *forma(QWidget *w)
{
    return qobject_cast<TfrKgrEdc *>(w);
}

class Grupy : public Crm
{
protected:
    ModalDriver driver;
};

TEST_F(Grupy, SprawdzPoprawnoscKoduIRodzica)
{
    const QString hurt = grupa(QStringLiteral("Hurt"));
    const QString dziecko = grupa(QStringLiteral("Dziecko"), hurt);
    const QString wnuk = grupa(QStringLiteral("Wnuk"), dziecko);
    const QString inny = grupa(QStringLiteral("Inny"));
    const struct
    {
        const char *opis;
        QString pk;
        TAppMapa wartosci;
        bool edycja, usuwanie;
        int wynik;
        const char *pole;
        const char *komunikat;
    } przypadki[] = {
        {"same code other case at top",
         "0",
         {{"KOD", "HURT"}, {"FK_KGR_KGR", "_@NULL"}},
         false,
         false,
         -203,
         "KOD",
         kKodIstnieje},
        {"same code under another parent", "0", {{"KOD", "Hurt"}, {"FK_KGR_KGR", inny}}, false, false, 1, "", nullptr},
        {"a sibling's code", "0", {{"KOD", "dziecko"}, {"FK_KGR_KGR", hurt}}, false, false, -203, "KOD", kKodIstnieje},
        {"own code kept on edit", hurt, {{"KOD", "Hurt"}, {"FK_KGR_KGR", "_@NULL"}}, true, false, 1, "", nullptr},
        {"itself as parent", hurt, {{"KOD", "Hurt"}, {"FK_KGR_KGR", hurt}}, true, false, -202, "", kZlyRodzic},
        {"a child as parent", hurt, {{"KOD", "Hurt"}, {"FK_KGR_KGR", dziecko}}, true, false, -202, "", kZlyRodzic},
        {"a grandchild as parent", hurt, {{"KOD", "Hurt"}, {"FK_KGR_KGR", wnuk}}, true, false, -202, "", kZlyRodzic},
        {"a group beside as parent", hurt, {{"KOD", "Hurt"}, {"FK_KGR_KGR", inny}}, true, false, 1, "", nullptr},
        {"the parent moved up", wnuk, {{"KOD", "Wnuk"}, {"FK_KGR_KGR", hurt}}, true, false, 1, "", nullptr},
        {"a deletion checks nothing", hurt, {{"KOD", "Inny"}, {"FK_KGR_KGR", hurt}}, true, true, 1, "", nullptr},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w = p.wartosci;
        QString pole;
        EXPECT_EQ(kgr().SprawdzPoprawnosc(p.pk, &w, pole, p.edycja, p.usuwanie), p.wynik) << p.opis;
        EXPECT_EQ(pole, QLatin1String(p.pole)) << p.opis;
        EXPECT_EQ(komunikaty.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList())
            << p.opis;
    }
    // Saving several groups never validates.
    komunikaty.clear();
    TAppMapa w{{kRodzic, hurt}};
    EXPECT_GT(kgr().ZapiszWiele(hurt, &w, true), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI_GRUPY SET FK_KGR_KGR = NULL WHERE ID = %1").arg(hurt));
}

// The form: a new group under a preset parent, the parent cleared or given as "0", "" or "x" saves
// NULL, the picker's choice window without editing buttons.
TEST_F(Grupy, FormularzRodzicPickerIPustyRodzic)
{
    const QString gora = grupa(QStringLiteral("FORM-GORA"));
    const struct
    {
        const char *opis;
        QString preset;
        bool wyczysc;
        QString oczekiwany;
    } przypadki[] = {{"preset parent", gora, false, gora},
                     {"cleared by the second button", gora, true, "-1"},
                     {"0", "0", false, "-1"},
                     {"empty", "", false, "-1"},
                     {"no number", "x", false, "-1"}};
    int n = 0;
    for (const auto &p : przypadki) {
        const QString kod = QStringLiteral("FORM-%1").arg(++n);
        driver.then([&](QWidget *w) {
            ASSERT_NE(forma(w), nullptr);
            EXPECT_EQ(forma(w)->stxTytul->text(), QStringLiteral(" · NOWA GRUPA KONTRAHENTÓW · "));
            if (p.preset == gora) {
                EXPECT_EQ(forma(w)->edFk_Kgr->text(), QStringLiteral("FORM-GORA"));
            }
            if (p.wyczysc)
                forma(w)->edFk_GpuPropertiesButtonClick(1);
        });
        driver.type(QStringLiteral("edKod"), kod).press(QStringLiteral("btZatwierdz"));
        TAppMapa params, wartosci{{kRodzic, p.preset}};
        const int id = kgr().Dodaj(&params, &wartosci, nullptr);
        ASSERT_GT(id, 0) << p.opis;
        EXPECT_EQ(rodzicGrupy(QString::number(id)), p.oczekiwany) << p.opis;
        EXPECT_EQ(driver.pending(), 0);
    }
    // The first button opens the group tree to choose, its editing hidden.
    TAppMapa widziane;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wybor(
        AppIF->ListWindows, IDX("MI_KGR"), [&](bool wybierz, int, int, TAppMapa *params, QWidget *) {
            widziane = *params;
            return wybierz ? gora.toInt() : 0;
        });
    driver.then([&](QWidget *w) { forma(w)->edFk_GpuPropertiesButtonClick(0); })
        .type(QStringLiteral("edKod"), QStringLiteral("FORM-WYBOR"))
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    const int id = kgr().Dodaj(&params, &wartosci, nullptr);
    EXPECT_EQ(rodzicGrupy(QString::number(id)), gora);
    EXPECT_EQ(AppLog::vynValue(&widziane, QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
}

// The refusals keep the form open: -203 with the focus on the code, -202 for itself as parent, the
// common insert's refusal of "!!!!!_____", the required code; a clone keeping the code is refused.
TEST_F(Grupy, OdmowyZostawiajaFormularzOtwarty)
{
    const QString a = grupa(QStringLiteral("ODM-A"));
    grupa(QStringLiteral("ODM-B"));
    const auto wpisz = [this](const QString &kod) {
        driver.then([](QWidget *w) { forma(w)->edKod->setValue(QString()); })
            .type(QStringLiteral("edKod"), kod)
            .press(QStringLiteral("btZatwierdz"));
    };
    // A duplicate code at the top: refused, the focus on edKod; then a new code saves.
    wpisz(QStringLiteral("odm-b"));
    driver.then([&](QWidget *w) {
        EXPECT_TRUE(w->isVisible());
        QWidget *f = w->focusWidget();
        EXPECT_TRUE(f && (f == forma(w)->edKod || forma(w)->edKod->isAncestorOf(f)));
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(kKodIstnieje));
    });
    wpisz(QStringLiteral("!!!!!_____A"));
    driver.then([&](QWidget *w) { EXPECT_TRUE(w->isVisible()); });
    wpisz(QString());
    driver.then([&](QWidget *w) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("kod"))) << komunikaty.lastText().toStdString();
    });
    driver.press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    EXPECT_EQ(kgr().Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI_GRUPY WHERE KOD STARTING WITH '!!!!!'")), 0);
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Pole 'kod' nie może być puste!")))
        << komunikaty.texts().join(u'|').toStdString();

    // The group itself as its parent, through the picker's choice.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wybor(
        AppIF->ListWindows, IDX("MI_KGR"), [&](bool, int, int, TAppMapa *, QWidget *) { return a.toInt(); });
    komunikaty.clear();
    driver.then([&](QWidget *w) {
        EXPECT_EQ(forma(w)->stxTytul->text(), QStringLiteral(" · EDYCJA GRUPY KONTRAHENTÓW · "));
        forma(w)->edFk_GpuPropertiesButtonClick(0);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    driver.then([&](QWidget *w) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(kZlyRodzic));
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(kgr().Edytuj(a.toInt(), &params, &wartosci, nullptr), 0);
    EXPECT_EQ(rodzicGrupy(a), QStringLiteral("-1"));

    // A clone keeps the source's code and parent: refused until the code changes.
    komunikaty.clear();
    driver.press(QStringLiteral("btZatwierdz"));
    driver.then([&](QWidget *w) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(kKodIstnieje));
    });
    wpisz(QStringLiteral("ODM-A2"));
    const int klon = kgr().Klonuj(a.toInt(), &params, &wartosci, nullptr);
    EXPECT_GT(klon, a.toInt());
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM KONTRAHENCI_GRUPY WHERE ID = %1").arg(klon)),
              QStringLiteral("ODM-A2"));
    EXPECT_EQ(driver.pending(), 0);
}

}   // namespace
