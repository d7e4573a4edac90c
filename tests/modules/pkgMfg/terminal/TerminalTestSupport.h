// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shop-floor terminal on the test program's database, driven as a worker drives it: taps on its
// buttons and list rows, a card or code typed by the reader into the field that has the focus
// followed by Enter. The employees' card lookup, the readings' logic, the quantity dialog and the
// label print stand in for what other plug-ins register; the board's list is the real one.

#include "AppIFZastepca.h"
#include "Beep.h"
#include "LogBezPraw.h"
#include "MessageRecorder.h"
#include "MfgTestSupport.h"
#include "uAppLog.h"
#include "uLog.h"
#include "ufmMainLst.h"
#include "ufmTrmPrd.h"
#include "uvynOtwieracze.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uvynWygladKomorek.h"
#include "uxfmListaBazowa.h"

#include "GridTableView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace terminal_test {

using namespace mfg_test;

inline const QString kBrakKodu = QStringLiteral("Podany kod nie istnieje.");

inline int nowy(const char *generator)
{
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// The employees' card lookup until that plug-in is loaded beside this one: the employee whose
// NUMER_SERYJNY is the card, an inactive one refused with its message.
class PracownicyZastepca : public TLog
{
public:
    PracownicyZastepca() : TLog(IDX("MI_PRC")) { UstawOperacje(1, &PracownicyZastepca::IdPrcFromNumSer); }
    int IdPrcFromNumSer(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
    {
        karty << AppLog::vynValue(params, QStringLiteral("NIE_POKAZUJ_DLG"));
        const QString karta = AppLog::vynValue(params, QStringLiteral("NUMER_SERYJNY"));
        TvynTable *t = AppIF->Tables.Val(IDX("MI_PRC"));
        TvynRecord r;
        if (karta.isEmpty() || t->SelectRecordEqual(&r, QStringLiteral("NUMER_SERYJNY"), karta, true) <= 0)
            return 0;
        if (AppLog::vynValue(&r, QStringLiteral("NIEAKTYWNY")).trimmed() == u"1") {
            AppIF->Kom(QStringLiteral("Pracownik jest nieaktywny."), vynKmn::kmnInformacja, 3);
            (*wynik)[QStringLiteral("NIEAKTYWNY")] = QStringLiteral("1");
            return 0;
        }
        return AppLog::vynValue(&r, QStringLiteral("ID")).toInt();
    }
    QStringList karty;   // NIE_POKAZUJ_DLG of each lookup
};

// A logic object of the identifier with the operations a test gives it.
class LogZastepczy : public TLog
{
public:
    explicit LogZastepczy(int identyfikator) : TLog(identyfikator) {}
    using TLog::UstawOperacje;
};

// The readings' logic until the readings' plug-in is loaded beside this one.
class OdczytyZastepca : public vyn::test::LogBezPraw
{
public:
    OdczytyZastepca() : LogBezPraw(IDX("MI_ODC")) {}
    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_ODC_ID")); }
};

// A work centre of its own type and worker group, the workstation's row, and what the terminal reads
// of the workstation.
struct Stanowisko
{
    Stanowisko()
    {
        gpr = nowy("G_GPR_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'GPR-TRM-%1')").arg(gpr));
        const int tgn = nowy("G_TGN_ID");
        wykonaj(QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, %2, 'TGN-TRM-%1')")
                    .arg(tgn)
                    .arg(gpr));
        gpd = nowy("G_GPRD_ID");
        wykonaj(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN) VALUES (%1, 'GPD-TRM-%1', %2)")
                    .arg(gpd)
                    .arg(tgn));
        kmp = liczba(QStringLiteral("SELECT GEN_ID(G_KMP_ID, 1) FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, NAZWA_KOMPUTERA, AUTOODSWIEZANIE, PORT_NAME, "
                               "BAUD_RATE, UZT_ID, TYP_STANOWISKA) VALUES (%1, 'TRM-%1', 'trm-%1', 0, 'COM1', "
                               "'R_9600', 0, 0)")
                    .arg(kmp));
        TAppMapa &st = AppData->Stanowisko();
        st.clear();
        st[QStringLiteral("ID")] = QString::number(kmp);
        st[QStringLiteral("KOD")] = QStringLiteral("TRM-%1").arg(kmp);
        st[QStringLiteral("FK_GPD")] = QString::number(gpd);
        st[QStringLiteral("LOGOWANIE_PRACOWNIKA")] = QStringLiteral("1");
    }
    ~Stanowisko() { AppData->Stanowisko().clear(); }
    Stanowisko(const Stanowisko &) = delete;
    Stanowisko &operator=(const Stanowisko &) = delete;
    void ustaw(const char *klucz, const QString &wartosc) const
    {
        AppData->Stanowisko()[QLatin1String(klucz)] = wartosc;
    }
    QString kodGniazda() const { return QStringLiteral("GPD-TRM-%1").arg(gpd); }
    int gpr = 0;
    int gpd = 0;
    int kmp = 0;
};

// A worker with a card and the terminal rights named (comma-separated codes); his key.
inline int pracownik(const QString &kod, const QString &karta, const QString &prawa, int grupa, int nieaktywny = 0)
{
    const int id = nowy("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO, NUMER_SERYJNY, NIEAKTYWNY, FK_GPR) "
                           "VALUES (%1, '%2', 'Jan', '%2', '%3', %4, %5)")
                .arg(id)
                .arg(kod, karta)
                .arg(nieaktywny)
                .arg(grupa));
    for (const QString &p : prawa.split(u',', Qt::SkipEmptyParts))
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) SELECT %1, ID, 1 FROM "
                               "UPRAWNIENIA WHERE KOD = '%2'")
                    .arg(id)
                    .arg(p.trimmed()));
    return id;
}

// An order item of 10 in production with a serial number and one stage at the work centre that
// registers work time.
struct Produkt
{
    Produkt(const QString &tag, int gpd, int rejestruj = 1, int edycja = 1)
    {
        zpr = nowy("G_ZPR_ID");
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, ID, "
                               "1, 'ZP-%2' FROM DOKUMENTY WHERE KOD = 'ZPR'")
                    .arg(zpr)
                    .arg(tag));
        nsr = nowy("G_NSR_ID");
        wykonaj(
            QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'NS-%2')").arg(nsr).arg(tag));
        poz = nowy("G_ZPRPZ_ID");
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, "
                               "STATUS, FK_NSR) VALUES (%1, %2, 'P-%3', 10, 2, %4)")
                    .arg(poz)
                    .arg(zpr)
                    .arg(tag)
                    .arg(nsr));
        id = nowy("G_EPR_ID");
        wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, FK_GPD, REJESTRUJ_CZAS_PRACY, "
                               "EDYCJA_ILOSCI) VALUES (%1, %2, 1, 'E-%3', %4, %5, %6)")
                    .arg(id)
                    .arg(poz)
                    .arg(tag)
                    .arg(gpd)
                    .arg(rejestruj)
                    .arg(edycja));
    }
    ~Produkt()
    {
        wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_EPR = %1").arg(id));
        wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1").arg(id));
        wykonaj(QStringLiteral("DELETE FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(id));
        wykonaj(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(poz));
        wykonaj(QStringLiteral("DELETE FROM NUMERY_SERYJNE WHERE ID = %1").arg(nsr));
        wykonaj(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1").arg(zpr));
    }
    Produkt(const Produkt &) = delete;
    Produkt &operator=(const Produkt &) = delete;
    // The worker assigned to the stage; the row key of the terminal's list.
    int przydziel(int prc) const
    {
        const int ppr = nowy("G_PPR_ID");
        wykonaj(QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, "
                               "FK_PPR_ZPR) VALUES (%1, %2, %3, %4, %5)")
                    .arg(ppr)
                    .arg(prc)
                    .arg(id)
                    .arg(poz)
                    .arg(zpr));
        return ppr;
    }
    // The worker's work on the stage suspended: the stage started, an hour's closed registration.
    void wstrzymany(int prc) const
    {
        wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ROZPOCZETY = 1 WHERE ID = %1").arg(id));
        wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, DATA_START, DATA_STOP) VALUES "
                               "(NEXT VALUE FOR G_ECZ_ID, %1, %2, DATEADD(-3 HOUR TO CURRENT_TIMESTAMP), "
                               "DATEADD(-2 HOUR TO CURRENT_TIMESTAMP))")
                    .arg(prc)
                    .arg(id));
    }
    int otwarte(int prc) const
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1 AND FK_ECZ_PRC = %2 AND "
                                     "DATA_STOP IS NULL")
                          .arg(id)
                          .arg(prc));
    }
    int zpr = 0;
    int poz = 0;
    int nsr = 0;
    int id = 0;
};

inline int odczyty(int prc, int typ)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE FK_ODC_PRC = %1 AND TYP = %2").arg(prc).arg(typ));
}

// The application with the stand-ins, and a terminal in a window of the terminal's size.
class Terminal : public ::testing::Test
{
protected:
    // The application before the fixture's message recorder, so that the recorder stands over the
    // application's message window also when a test runs alone.
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki());
        m_lista.emplace(AppIF->ListFrames, IDX("MI_MAIN"), &UtworzRamke<TfmMainLst>);
        m_prc.emplace(AppIF->Logs, IDX("MI_PRC"), &m_pracownicy);
        m_odc.emplace(AppIF->Logs, IDX("MI_ODC"), &m_odczyty);
        m_ilosc.emplace(AppIF->Dialogs, IDX("DI_EPR_ILOSC"), [this](TAppMapa *w, TAppMapa *, QWidget *) {
            stopWlaczonyWDialogu = terminal && terminal->Element(QStringLiteral("btStop"))->isEnabled();
            (*w)[QStringLiteral("ILOSC")] = QStringLiteral("10");
            return iloscOdpowiedz;
        });
        m_inni.emplace(AppIF->Dialogs, IDX("DI_PRC_TRM"), [](TAppMapa *, TAppMapa *, QWidget *) { return 1; });
        m_druk.emplace(AppIF->Prints, IDX("PI_NSR"),
                       [this](int id, int, const QString &, QWidget *, TAppMapa *, TAppMapa *) {
                           wydruki << id;
                           return 1;
                       });
        m_poprzedniBeep = vyn::rtl::setBeepFunction([this] { ++beepy; });
    }
    void TearDown() override
    {
        zamknij();
        vyn::rtl::setBeepFunction(m_poprzedniBeep);
        m_druk.reset();
        m_inni.reset();
        m_ilosc.reset();
        m_odc.reset();
        m_prc.reset();
        m_lista.reset();
    }

    // The terminal as the menu opens it, in a shown and active window of 1010 x 772.
    void otworz()
    {
        zamknij();
        okno = std::make_unique<QWidget>();
        okno->resize(1010, 772);
        auto *uklad = new QVBoxLayout(okno.get());
        uklad->setContentsMargins(0, 0, 0, 0);
        okno->show();
        terminal =
            qobject_cast<TfmTrmPrd *>(AppIF->fmLista(IDX("MI_TRMPRD"), -1, IDX("MI_TRMPRD"), nullptr, okno.get()));
        ASSERT_NE(terminal, nullptr);
        if (uklad->indexOf(terminal) < 0)
            uklad->addWidget(terminal);
        okno->activateWindow();
        QApplication::setActiveWindow(okno.get());
        QCoreApplication::processEvents();
    }
    // The terminal's window active again, as the window system keeps it (a wait window shown during an
    // operation takes the activation away offscreen); its focus returns to where the terminal put it.
    void aktywuj() const
    {
        if (okno && QApplication::activeWindow() != okno.get())
            QApplication::setActiveWindow(okno.get());
    }
    void zamknij()
    {
        terminal = nullptr;
        okno.reset();
    }

    QPushButton *przycisk(const char *nazwa) const
    {
        return qobject_cast<QPushButton *>(terminal->Element(QLatin1String(nazwa)));
    }
    void dotknij(const char *nazwa)
    {
        aktywuj();
        QPushButton *b = przycisk(nazwa);
        ASSERT_NE(b, nullptr) << nazwa;
        ASSERT_TRUE(b->isVisible()) << nazwa;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The reader types into the focused field and presses Enter.
    void czytnik(const QString &tekst)
    {
        aktywuj();
        QWidget *pole = QApplication::focusWidget();
        ASSERT_NE(pole, nullptr) << "nothing has the focus";
        if (!tekst.isEmpty())
            QTest::keyClicks(pole, tekst);
        aktywuj();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    void klawisz(Qt::Key k)
    {
        aktywuj();
        QWidget *w = QApplication::focusWidget() ? QApplication::focusWidget() : terminal;
        QTest::keyClick(w, k);
    }
    // The name of the focused widget, or the name of the widget that holds it.
    QString fokus() const
    {
        aktywuj();
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
                return w->objectName();
        return QString();
    }
    TxfmListaBazowa *lista() const { return terminal->Lista(); }
    // The keys of the list's rows in ascending order, as numbers (9 before 10).
    QStringList wiersze() const
    {
        std::vector<qlonglong> klucze;
        TxfmListaBazowa *l = lista();
        for (int r = 0; l && r < l->tvMain->rowCount(); ++r)
            klucze.push_back(l->tvMain->value(r, QStringLiteral("tvMainID")).toLongLong());
        std::sort(klucze.begin(), klucze.end());
        QStringList w;
        for (const qlonglong k : klucze)
            w << QString::number(k);
        return w;
    }
    void dotknijWiersz(int klucz)
    {
        TxfmListaBazowa *l = lista();
        ASSERT_NE(l, nullptr);
        auto *tabela = qobject_cast<QTableView *>(l->tvMain->tableWidget());
        ASSERT_NE(tabela, nullptr);
        aktywuj();
        for (int r = 0; r < l->tvMain->rowCount(); ++r)
            if (l->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == klucz) {
                const QPoint p = tabela->visualRect(tabela->model()->index(r, 1)).center();
                QTest::mouseClick(tabela->viewport(), Qt::LeftButton, Qt::NoModifier, p);
                return;
            }
        ADD_FAILURE() << "no row " << klucz;
    }
    // The worker's card at the login screen: from the work-centre combo to the identifier, the card.
    void zaloguj(const QString &karta)
    {
        if (fokus() == u"cbGniazda")
            czytnik(QString());
        EXPECT_EQ(fokus(), QStringLiteral("edIdentyfikator"));
        czytnik(karta);
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    std::unique_ptr<QWidget> okno;
    TfmTrmPrd *terminal = nullptr;
    PracownicyZastepca m_pracownicy;
    OdczytyZastepca m_odczyty;
    int iloscOdpowiedz = 1;
    bool stopWlaczonyWDialogu = true;
    QList<int> wydruki;
    int beepy = 0;

private:
    using Ramki = Zastepca<decltype(AppIF->ListFrames), TListFrameCreator>;
    using Logiki = Zastepca<decltype(AppIF->Logs), TLog *>;
    using Dialogi = Zastepca<decltype(AppIF->Dialogs), TDialogOpener>;
    using Wydruki = Zastepca<decltype(AppIF->Prints), TPrintOpener>;
    std::optional<Ramki> m_lista;
    std::optional<Logiki> m_prc;
    std::optional<Logiki> m_odc;
    std::optional<Dialogi> m_ilosc;
    std::optional<Dialogi> m_inni;
    std::optional<Wydruki> m_druk;
    vyn::rtl::BeepFunction m_poprzedniBeep;
};

}   // namespace terminal_test
