// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration plug-in on the test program's database: the application as the login leaves it,
// the plug-in's registration table applied, and stand-ins for what other plug-ins will register: the
// e-mail logic of MI_EML (its SMTP slots record the settings map) and the list window of MI_MDF
// (records its parameters).

#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppSql.h"
#include "uCfgRejestracja.h"
#include "uTarvoIF.h"
#include "uLog.h"
#include "uCtcSloty.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QDir>
#include <memory>
#include <QSize>
#include <QWidget>
#include <vector>

#include <gtest/gtest.h>
#include "Screenshots.h"

namespace cfg_test {

inline constexpr int kKnf = IDX("MI_KNF");
inline constexpr int kKnfZm = IDX("MI_KNFZM");
inline constexpr int kEml = IDX("MI_EML");
inline constexpr int kMdf = IDX("MI_MDF");

// The e-mail logic's SMTP slots as the configuration editor calls them: the slot and the map.
struct WywolanieSmtp
{
    int slot;
    TAppMapa ustawienia;
};

class LogEmlTestowa : public TLog
{
public:
    LogEmlTestowa() : TLog(-1)
    {
        for (int slot : {sloty::eml::kTestujPolaczenieSmtp, sloty::eml::kWiadomoscTestowa})
            UstawOperacje(slot, [this, slot](TAppMapa *p, QWidget *, int, TAppMapa *) {
                wywolania.push_back({slot, p ? *p : TAppMapa{}});
                return 1;
            });
    }
    std::vector<WywolanieSmtp> wywolania;
};

inline LogEmlTestowa *&poczta()
{
    static LogEmlTestowa *p = nullptr;
    return p;
}

// The parameters the last opening of the matrix definitions' list window got.
inline std::vector<TAppMapa> &listyMacierzy()
{
    static std::vector<TAppMapa> l;
    return l;
}

// Once per test program.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("7");   // this run's login, of the history rows
    IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
    // The program's messages of procedure results, which the procedure refusals show.
    IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                    &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    RejestrujModul(IF, AppIF, CfgTabelaRejestracji());
    poczta() = new LogEmlTestowa;
    AppIF->Logs.InsOvr(kEml, poczta());
    AppIF->ListWindows.InsOvr(kMdf, [](bool, int, int, TAppMapa *p, QWidget *) {
        listyMacierzy().push_back(p ? *p : TAppMapa{});
        return 0;
    });
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << " " << sql.toStdString();
}

// A committed value, through a connection of the test's own.
inline QString wartosc(const QString &sql)
{
    const QVariant v = wartoscZBazy(sql);
    return v.isNull() ? QString() : v.toString();
}

// A column of the configuration row as committed.
inline QString konfiguracja(const char *kolumna)
{
    return wartosc(QStringLiteral("SELECT ") + QLatin1String(kolumna)
                   + QStringLiteral(" FROM KONFIGURACJA WHERE ID = 1"));
}

// The key of the stored passwords.
inline QString kluczHasel()
{
    return AppConst->Const(QStringLiteral("SMTP_PASS_KEY"));
}

// The columns of the configuration row the tests change, as a new database holds them; put back
// after each test.
inline const char *const kKolumnyTestow[] = {"WYS_NUMER_OD",
                                             "WYS_NUMER_DO",
                                             "WYS_NUMER",
                                             "WYS_NUMERPOB_OD",
                                             "WYS_NUMERPOB_DO",
                                             "WYS_NUMERPOB",
                                             "CENY_ZAKUPU_PRECYZJA",
                                             "CENY_SPRZEDAZY_PRECYZJA",
                                             "ZM1",
                                             "ZM2",
                                             "ZM3",
                                             "ZM4",
                                             "ZM5",
                                             "ZM6",
                                             "ZM7",
                                             "ZM8",
                                             "ZM9",
                                             "ZM10",
                                             "ZM1_OPIS",
                                             "SMTP_PASSWORD",
                                             "SMTP_SERVER",
                                             "SMTP_PORT_NUMBER",
                                             "SMTP_SECURE_CONNECTION",
                                             "MYSQL_PASSWORD",
                                             "HOL_HASLO",
                                             "PLJ_MAKSYMALNA_LICZBA_KART",
                                             "IEW_KOD_TRANSAKCJI"};

// An UPDATE that puts the columns back as they are now.
inline QString przywrocenieKonfiguracji()
{
    QStringList przypisania;
    for (const char *k : kKolumnyTestow) {
        const QVariant v = wartoscZBazy(QStringLiteral("SELECT ") + QLatin1String(k)
                                        + QStringLiteral(" FROM KONFIGURACJA WHERE ID = 1"));
        przypisania << QLatin1String(k) + QStringLiteral(" = ")
                + (v.isNull() ? QStringLiteral("NULL")
                              : u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'');
    }
    return QStringLiteral("UPDATE KONFIGURACJA SET ") + przypisania.join(QStringLiteral(", "))
        + QStringLiteral(", LOGO = NULL WHERE ID = 1");
}

// The text a list's cell shows through its column's editor item (a combo's text for its value).
template <class Lista>
QString pokazany(const Lista &lista, int wiersz, const char *pole)
{
    const int k = lista.ZnajdzKolumne(QLatin1String(pole));
    auto *tabela = qobject_cast<QTableView *>(lista.tvMain->tableWidget());
    auto *d = tabela ? qobject_cast<QStyledItemDelegate *>(tabela->itemDelegateForColumn(k)) : nullptr;
    const QVariant v = lista.tvMain->value(wiersz, k);
    return d ? d->displayText(v, QLocale()) : lista.tvMain->displayText(wiersz, k);
}

// A list of the plug-in opened as its frame creator makes it, in a shown host, with the messages
// recorded (none expected: each test's end checks it).
template <class Lista>
class ListaCfg : public ::testing::Test
{
protected:
    ListaCfg(int mi, QSize rozmiar) : m_mi(mi), m_rozmiar(rozmiar) {}
    static void SetUpTestSuite() { aplikacja(); }
    void TearDown() override
    {
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
        lista.reset();
    }

    Lista &otworz(TAppMapa parametry)
    {
        parametry_ = std::move(parametry);
        lista.reset(qobject_cast<Lista *>(AppIF->fmLista(m_mi, m_mi, m_mi, &parametry_, &host)));
        EXPECT_NE(lista, nullptr);
        host.resize(m_rozmiar);
        host.show();
        QApplication::processEvents();
        return *lista;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QWidget host;
    TAppMapa parametry_;
    std::unique_ptr<Lista> lista;

private:
    int m_mi;
    QSize m_rozmiar;
};

// Saves the window to the screenshots folder when TARVO_SCREENSHOTS names one.
inline void zrzut(QWidget *okno, const char *plik)
{
    vyn::test::saveScreenshot(okno, QLatin1String(plik));
}

// A form of the plug-in on a row (configuration row 1 unless told) as its opener makes it, shown (not modal); the
// configuration row is put back after each test.
template <class T>
class Formularz : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        przywroc() = przywrocenieKonfiguracji();
    }
    void SetUp() override { prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_MSZ")); }
    void TearDown() override
    {
        forma.reset();
        wykonaj(przywroc());
    }
    static QString &przywroc()
    {
        static QString s;
        return s;
    }

    T &otworz(int logika = kKnf, const QString &id = QStringLiteral("1"))
    {
        wartosci_.clear();
        parametry_.clear();
        forma = std::make_unique<T>(logika, true, id, &wartosci_, &parametry_, nullptr);
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
        forma->show();
        QApplication::processEvents();
        return *forma;
    }
    // Sets the bound column's control.
    void ustaw(const QString &kolumna, const QString &tekst)
    {
        ASSERT_TRUE(forma->Kontrolki->SetValueToControl(kolumna, tekst)) << kolumna.toStdString();
    }
    // Confirms the form; its result.
    int zatwierdz()
    {
        forma->btZatwierdzClick();
        return forma->JakiWynik();
    }

    std::unique_ptr<T> forma;
    TAppMapa wartosci_;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace cfg_test
