// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as a user meets it, over the test database made by the db/ scripts: the plug-ins
// registered, the user JAN holding every right of the catalogue (as the administrator made at the
// first start does), the real tabbed frame controller. Modal windows the program runs through
// vyn::rtl::execDialog are answered by DialogAnswers, messages by an expecting MessageRecorder (a
// test names every box it meets); nothing waits on a timer. Screenshots go to the test's working
// folder.
#include "OknoTestSupport.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "NavBar.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppSql.h"
#include "uRejestracja.h"
#include "uvynDbConnectionManager.h"
#include "uvynDevExpressPl.h"
#include "uvynFrameController.h"
#include "uvynKartotekiRepositoryItems.h"
#include "uvynParametry.h"
#include "uvynTable.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"
#include "uxfmListaBazowa.h"
#include "WidgetTexts.h"
#include "uxfrLista.h"
#include "ufrMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace program {

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << qPrintable(blad);
}

// A fixture row written through the test's connection under the generator's next key; the key.
inline QString wiersz(const char *generator, const QString &tabela, const QString &kolumny, const QString &wartosci)
{
    const QString id =
        wartoscZBazy(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)))
            .toString();
    wykonaj(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES (%3, %4)").arg(tabela, kolumny, id, wartosci));
    return id;
}

// The first value of a query read through a second connection, as another workstation sees it.
inline QString zDrugiego(const QString &sql)
{
    vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr(drugie);
    const QString w = drugie.selectValue(tr, sql, {}).toString();
    tr.commit();
    return w;
}

// A picture of the widget in the working folder, to look at.
inline void zdjecie(QWidget *okno, const QString &nazwa)
{
    if (okno)
        okno->grab().save(nazwa + QStringLiteral(".png"));
}

// Presses the visible, enabled button of that name; false (and the window stays) when there is none.
inline bool nacisnij(QWidget *okno, const char *przycisk)
{
    auto *b = okno ? okno->findChild<QAbstractButton *>(QLatin1String(przycisk)) : nullptr;
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    b->click();
    return true;
}

// The list frame a list window shows, or null for another window.
inline TxfmListaBazowa *ramka(QWidget *okno)
{
    auto *lista = qobject_cast<TxfrLista *>(okno);
    return lista ? lista->RamkaAktywna : nullptr;
}

// A message box that shows the database engine's refusal instead of the program's own words.
inline bool bladSilnika(const QString &tekst)
{
    return tekst.contains(QStringLiteral("Firebird")) || tekst.contains(QStringLiteral("Kod komunikatu"));
}

// The question a list asks before "Usuń", and the rights message a list's button gives a user
// without the right.
inline const QString kCzyUsunac = QStringLiteral("Czy na pewno usunąć wskazany rekord?");
inline const QString kBezUprawnien = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");

// A box a step is known to show: a part of its text, why it comes, the answer when it asks, and
// whether it must come.
struct ZnanyKomunikat
{
    QString czesc;
    const char *powod;
    vyn::rtl::MessageAnswer odpowiedz = vyn::rtl::MessageAnswer::Ok;
    bool zawsze = true;
};

// A first-start database holds no statutory interest rate; the dunning list says so at its first
// opening in a session.
inline const ZnanyKomunikat kBezOdsetekUstawowych{
    QStringLiteral("Nie zdefiniowano stopy procentowej odsetek ustawowych dla bieżącego okresu."),
    "a first-start database holds no statutory interest rate"};

// The boxes the list frame of that number shows as the sweeps over every list open it, over and over.
inline std::vector<ZnanyKomunikat> znaneListy(int n)
{
    if (n != IDX("MI_DFN"))
        return {};
    ZnanyKomunikat raz = kBezOdsetekUstawowych;
    raz.zawsze = false;
    return {raz};
}

// A box a registered window shows when it is opened by its number alone, without what its caller
// hands it: the parent's key of a detail list, the logic or statement object its caller names, a
// manager's or main list's key, a calendar's kind, a page's address, a report's record. Only the
// sweeps over every registered window open them so; no menu entry or navigation link does.
inline bool bezWywolujacego(const QString &tekst)
{
    static const QRegularExpression kObiekt(
        QStringLiteral(R"(^Nie znaleziono obiektu (logiki|sql) \[ \d+ \] dla interfejsu '\w+' !$)"));
    static const QStringList kTeksty{
        QStringLiteral("Nie przekazano wymaganego parametru _@FK_FIELD!"),
        QStringLiteral("Nie okrerślono parametru  MANAGERID"),
        QStringLiteral("Nie przekazany lub nie obsluzony parametr MAINLSTID ( TfmMainLst )"),
        QStringLiteral("Nie przekazany lub nie obsluzony parametr MAINLSTID ( TfmMainZalLst )"),
        QStringLiteral("Nie określono typu kalendarza!"),
        QStringLiteral("Brak URL."),
        QStringLiteral("Brak parametru MI ( TfrRtfViewDlg::AfterCreate )"),
        QStringLiteral("Brak parametru ID_REKORDU ( TfrRtfViewDlg::AfterCreate )"),
        QStringLiteral("Nie można otworzyć okna zatwierdzenia dokumentu: nie udało się odczytać danych dokumentu."),
    };
    return kTeksty.contains(tekst) || kObiekt.match(tekst).hasMatch();
}

class Program : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (AppSql)
            return;
        programZarejestrowany();
        wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, ADMINISTRATOR) VALUES (901, 'JAN', 1)"));
        wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) "
                               "SELECT 901, ID, 1 FROM UPRAWNIENIA"));
        wykonaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (901, 'K1')"));
    }

    void SetUp() override
    {
        polacz();
        for (int i = 0; i < TAppData::iLICZBA_MAP; ++i)
            AppData->Mapa(i)->clear();
        const QString prawa = wartoscZBazy(QStringLiteral("SELECT LIST(KOD, ',') FROM UPRAWNIENIA")).toString();
        AppData->Uzytkownik() = {{"ID", "901"}, {"KOD", "JAN"}, {"ADMINISTRATOR", "1"}, {"UPRAWNIENIA", prawa}};
        AppData->Sesja() = {{"UZT_ID", "901"}, {"KMP_ID", "901"}};
        AppData->Stanowisko() = {{"ID", "901"}, {"KOD", "K1"}, {"TYP_STANOWISKA", "0"}};
        IF->Log->Przekieruj(&m_log);
    }

    void TearDown() override
    {
        IF->Log->Przekieruj(nullptr);
        zamknij();
        // No window of the test showed a widget's English default text.
        EXPECT_EQ(vyn::widgets::takeUntranslatedWidgetTexts().join(u' '), QString());
    }

    // The attachments the login makes: the database and its companion of pictures and attachments;
    // no session is open.
    void polacz()
    {
        AppDM->DbT->Connect();
        const vyn::fb::FbConnectParams bin = TestDatabase::instance().companion().params();
        AppDM->DbTBin->Path = bin.database;
        AppDM->DbTBin->User = bin.user;
        AppDM->DbTBin->Password = bin.password;
        AppDM->DbTBin->Connect();
        wykonaj(QStringLiteral("DELETE FROM LOGOWANIA"));
    }

    // Closes the main window as the user ends the session (the database is let go); the next pokazane() makes a new one. The
    // plug-ins' registering again is not logged.
    void zamknijOkno()
    {
        IF->Log->Przekieruj(nullptr);
        zamknij();
        IF->Log->Przekieruj(&m_log);
    }

private:
    void zamknij()
    {
        if (!okno)
            return;
        okno->close();
        okno.reset();
        // The tab controller the window made goes with it: the next window makes its own.
        if (IF->FrameControllers.Exs(QStringLiteral("MAIN"))) {
            delete IF->FrameControllers.Val(QStringLiteral("MAIN"));
            IF->FrameControllers.Del(QStringLiteral("MAIN"));
        }
        // The logic objects went with the window: the plug-ins register theirs again.
        RegisterActionsAndModules();
    }

protected:
    // The main window after its first show, its start-up tabs closed, with what the login leaves:
    // the system, settings, workstation and currency rows, the lookup lists and the presentation
    // engine's connection "MAIN".
    TfrMain &pokazane()
    {
        okno = std::make_unique<TfrMain>();
        okno->PublikujInformacjeBudowy();
        polaczenieMain();
        {
            TvynKartotekiRepositoryItems listy(IF);
        }
        const auto czytaj = [](const char *tabela, TAppMapa &mapa, const QString &klucz) {
            ASSERT_TRUE(AppIF->Tables.Val(idx(tabela))) << tabela;
            AppIF->Tables.Val(idx(tabela))->SelectRecordPk(&mapa, klucz, true);
        };
        czytaj("MI_SSS", AppData->Systemowe(), QStringLiteral("1"));
        czytaj("MI_UST", AppData->Ustawienia(), QStringLiteral("1"));
        czytaj("MI_KMP", AppData->Stanowisko(), QStringLiteral("901"));
        czytaj("MI_WLT", AppData->Waluta(), AppData->Val(0, QStringLiteral("WLT_PODSTAWOWA")));
        okno->KorygujMagazyn();
        okno->UstawMagazyn(AppData->Val(1, QStringLiteral("MGZ_DOMYSLNY")).toInt());
        AppData->Data = QDateTime(QDate::currentDate(), QTime());
        okno->UstawCeny();
        TvynDevExpressPl::QuantumGridTranslate();
        okno->Zainicjowany = true;
        okno->resize(1280, 900);
        okno->show();
        QCoreApplication::processEvents();
        QTabWidget *taby = okno->cxPageControl1;
        while (taby->count() > 0)
            Q_EMIT taby->tabCloseRequested(taby->count() - 1);
        return *okno;
    }

    // Clicks the navigation link of the item in its group, the group expanded first; false when the
    // bar does not show it.
    bool kliknij(const char *grupa, const char *pozycja)
    {
        vyn::widgets::NavBar *pasek = okno->nbMain;
        const int g = pasek->groupIndex(QLatin1String(grupa));
        if (g < 0)
            return false;
        pasek->setGroupExpanded(g, true);
        const int link = int(pasek->links(g).indexOf(pasek->itemIndex(QLatin1String(pozycja))));
        QWidget *przycisk = link >= 0 ? pasek->linkWidget(g, link) : nullptr;
        if (!przycisk || !pasek->isLinkShown(g, link))
            return false;
        QTest::mouseClick(przycisk, Qt::LeftButton);
        QCoreApplication::processEvents();
        return true;
    }

    // The list in the main window's current tab; null without a tab.
    TxfmListaBazowa *listaBiezacejZakladki() const
    {
        QTabWidget *taby = okno->cxPageControl1;
        if (taby->count() == 0)
            return nullptr;
        auto *lista = taby->currentWidget()->findChild<TxfmListaBazowa *>();
        return lista ? lista : qobject_cast<TxfmListaBazowa *>(taby->currentWidget());
    }

    // The list the navigation item opens, in the main window's current tab; null when none opened.
    TxfmListaBazowa *listaZNawigacji(const char *grupa, const char *pozycja)
    {
        return kliknij(grupa, pozycja) ? listaBiezacejZakladki() : nullptr;
    }

    // The list the main menu's item (its action's name) opens, in the current tab; null when none.
    // (Items of a menu the main window keeps hidden are reached so too.)
    TxfmListaBazowa *listaZMenu(const char *pozycja)
    {
        auto *akcja = okno->findChild<QAction *>(QLatin1String(pozycja));
        return akcja ? wywolaj(akcja) : nullptr;
    }

    TxfmListaBazowa *wywolaj(QAction *akcja)
    {
        akcja->trigger();
        QCoreApplication::processEvents();
        return listaBiezacejZakladki();
    }

    // A navigation item the bar does not offer to the user: no link to click, no tab opened by trying.
    // Its command is then run all the same, as a command number or a saved layout reaches it, so the
    // window it opens can show its own refusal; the list in the current tab, null when none opened.
    TxfmListaBazowa *listaNieoferowanaZNawigacji(const char *grupa, const char *pozycja)
    {
        const int zakladki = okno->cxPageControl1->count();
        EXPECT_FALSE(kliknij(grupa, pozycja)) << pozycja << " is offered";
        EXPECT_EQ(okno->cxPageControl1->count(), zakladki);
        const int i = okno->nbMain->itemIndex(QLatin1String(pozycja));
        if (i < 0) {
            ADD_FAILURE() << pozycja << " is no item of the bar";
            return nullptr;
        }
        okno->WykonajPolecenie(okno->nbMain->itemTag(i));
        QCoreApplication::processEvents();
        return listaBiezacejZakladki();
    }

    // The same for a main menu item (its action's name): hidden from the user, then triggered.
    TxfmListaBazowa *listaNieoferowanaZMenu(const char *pozycja)
    {
        auto *akcja = okno->findChild<QAction *>(QLatin1String(pozycja));
        if (!akcja) {
            ADD_FAILURE() << pozycja << " is no action of the menu";
            return nullptr;
        }
        EXPECT_FALSE(akcja->isVisible()) << pozycja << " is offered";
        return wywolaj(akcja);
    }

    // Runs the list's button with the edit form answered: the editors named set to their values, then
    // saved.
    void formularzListy(QToolButton *przycisk, const std::map<QString, QString> &pola)
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            for (const auto &[nazwa, wartosc] : pola) {
                auto *pole = o->findChild<vyn::widgets::EditorWidget *>(nazwa);
                ASSERT_NE(pole, nullptr) << nazwa.toStdString();
                pole->changeValue(wartosc);
            }
            EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
        });
        przycisk->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
    }

    // Ends the session and shows the main window again for a user who is no administrator and lacks
    // the right, with the rights under it (holding one of those counts as holding the right). The new
    // session attaches the database as a login does, so a refusal is the program's own and not a
    // query failing on a detached database, and a list that wrongly lets the user in shows it.
    void nowaSesjaBezPrawa(const char *prawo)
    {
        zamknijOkno();
        polacz();
        QStringList prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")].split(u',');
        const QString kod = QLatin1String(prawo);
        prawa.removeIf([&](const QString &p) { return p == kod || p.startsWith(kod + u'_'); });
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa.join(u',');
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QStringLiteral("0");
        pokazane();
    }

    // The list's "Dodaj" pressed by a user without the right: the rights message, no form opened,
    // the table's rows unchanged.
    void dodawanieOdmowione(TxfmListaBazowa *lista, const QString &tabela)
    {
        const QString zapytanie = QStringLiteral("SELECT COUNT(*) FROM ") + tabela;
        const QString przed = zDrugiego(zapytanie);
        komunikaty.clear();
        {
            DialogAnswers odpowiedzi;
            lista->sbDodaj->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(odpowiedzi.unanswered(), 0) << "no form opened";
        }
        EXPECT_EQ(zDrugiego(zapytanie), przed);
        EXPECT_EQ(komunikaty.texts(), QStringList{kBezUprawnien});
    }

    // Names the known boxes that ask, with their answers, for the step about to run; one that need
    // not come is answered whenever it comes for the rest of the test.
    void nazwijPytania(const std::vector<ZnanyKomunikat> &znane)
    {
        for (const ZnanyKomunikat &k : znane)
            if (k.odpowiedz != vyn::rtl::MessageAnswer::Ok && k.zawsze)
                komunikaty.expect(k.czesc, k.odpowiedz);
            else if (k.odpowiedz != vyn::rtl::MessageAnswer::Ok)
                komunikaty.allow(k.czesc, k.odpowiedz);
    }

    // The boxes shown since the last call, read back and forgotten: what is wrong with them, one a
    // line. Each known box must come, any other is a fault, except (when `poNumerze`) the boxes of a
    // window opened by its number alone (bezWywolujacego).
    QStringList bledyKomunikatow(const std::vector<ZnanyKomunikat> &znane, bool poNumerze = false)
    {
        QStringList bledy;
        std::vector<bool> pokazane(znane.size(), false);
        for (const QString &tekst : komunikaty.texts()) {
            const auto k = std::find_if(znane.begin(), znane.end(),
                                        [&](const ZnanyKomunikat &z) { return tekst.contains(z.czesc); });
            if (k != znane.end())
                pokazane[std::size_t(k - znane.begin())] = true;
            else if (!poNumerze || !bezWywolujacego(tekst))
                bledy << QStringLiteral("a box nobody named: \"%1\"").arg(tekst);
        }
        for (std::size_t i = 0; i < znane.size(); ++i)
            if (!pokazane[i] && znane[i].zawsze)
                bledy << QStringLiteral("a named box not shown: \"%1\" (%2)")
                             .arg(znane[i].czesc, QString::fromUtf8(znane[i].powod));
        komunikaty.clear();
        return bledy;
    }

    // Log lines written since SetUp.
    QStringList log() const { return m_log.Linie(); }
    QStringList bledyLogu() const { return log().filter(QStringLiteral("| ERROR |")); }

    std::unique_ptr<TfrMain> okno;
    MessageRecorder komunikaty{MessageRecorder::Expecting};

private:
    TvynLogLista m_log;
};

}   // namespace program
