// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CRM plug-in on the test program's database: the application as the login leaves it and the
// plug-in loaded by the host's loader, as at start (after stand-ins of the documents plug-in at
// MI_DEW and a frame action registered before under MI_K2K's name); rows written and read back
// through the test's own connection, a second one beside the program's.

#include "AppDmTestSupport.h"
#include "AppBaseTestSupport.h"
#include "AppIFZastepca.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "PrawaGrupy.h"
#include "Screenshots.h"
#include "TestDatabase.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppPainter.h"
#include "uLog.h"
#include "uModuly.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "ufmKntLst.h"
#include "uLogCommon.h"
#include "uvynDbTechIBC.h"
#include "uvynRejestracjaModulu.h"
#include "uvynZakladki.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace ctc_test {

// The logic object the documents plug-in registers at MI_DEW, standing in for it.
class LogDewZastepczy : public TLog
{
public:
    LogDewZastepczy() : TLog(IDX("MI_DEW")) { UstawPrawa(TLog::BezPrawa); }
};

// An action registered under MI_K2K's frame-action name before the plug-in loads.
class AkcjaWczesniejsza : public TvynAction
{
public:
    AkcjaWczesniejsza() : TvynAction(QStringLiteral("WCZESNIEJSZA")) {}
    QVariant Action(TvynParametry *) override { return 7; }
};

struct StanPrzedZaladowaniem
{
    TLog *logikaDew = nullptr;
    int otwarciaEdycjiDew = 0;
    qsizetype liniaLogu = 0;
    bool zaladowany = false;
};

inline StanPrzedZaladowaniem &przed()
{
    static StanPrzedZaladowaniem s;
    return s;
}

inline bool aplikacja()
{
    static const bool zaladowany = [] {
        aplikacjaPoZalogowaniu();
        // The digest library the program loads at start (the web passwords' MD5).
        IF->MdlReg(QStringLiteral("vyncipher2.so"), QStringLiteral("SZYFROWANIE_LOCKBOX"));
        StanPrzedZaladowaniem &s = przed();
        s.logikaDew = new LogDewZastepczy;
        AppIF->Logs.InsOvr(IDX("MI_DEW"), s.logikaDew);
        AppIF->Edits.InsOvr(IDX("MI_DEW"), [](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
            return ++przed().otwarciaEdycjiDew;
        });
        auto *akcja = vynNew<AkcjaWczesniejsza>();
        IF->ActReg(NazwaAkcjiRamki(QStringLiteral("MI_K2K"), IDX("MI_K2K")), akcja);
        s.liniaLogu = logLineCount();
        s.zaladowany = tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgCtc2.so"));
        return s.zaladowany;
    }();
    return zaladowany;
}

// A value read through the test's own connection (committed rows only).
inline QString tekst(const QString &sql)
{
    return tekstZBazy(sql);
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << " " << sql.toStdString();
}

inline QString nastepny(const char *generator)
{
    return nastepnyZGeneratora(generator);
}

// A committed contractor with the code and further columns; its key.
inline QString kontrahent(const QString &kod, const QString &kolumny = QString(), const QString &wartosci = QString())
{
    const QString id = nastepny("G_KNT_ID");
    const QString dalej = kolumny.isEmpty() ? QString() : QStringLiteral(", ");
    wykonajWBazie(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, ILOSC_KOPII_DOKUMENTOW%1) VALUES (%2, '%3', 1%4)")
                      .arg(dalej + kolumny, id, kod, dalej + wartosci));
    return id;
}

// A committed group under the parent (none: top level); its key.
inline QString grupa(const QString &kod, const QString &rodzic = QString())
{
    const QString id = nastepny("G_KGR_ID");
    wykonajWBazie(
        QStringLiteral("INSERT INTO KONTRAHENCI_GRUPY (ID, KOD, FK_KGR_KGR, OPIS) VALUES (%1, '%2', %3, 'opis %2')")
            .arg(id, kod, rodzic.isEmpty() ? QStringLiteral("NULL") : rodzic));
    return id;
}

inline void czlonek(const QString &knt, const QString &kgr)
{
    wykonajWBazie(QStringLiteral("INSERT INTO KNT_2_KGR (FK_K2K_KNT, FK_K2K_KGR) VALUES (%1, %2)").arg(knt, kgr));
}

inline int liczba(const QString &sql)
{
    return wartoscZBazy(sql).toInt();
}

template <class T>
T &logika(const char *identyfikator)
{
    auto *log = dynamic_cast<T *>(AppIF->Logs.Val(AppIF->IConst(QLatin1String(identyfikator))));
    if (!log)
        throw std::runtime_error(identyfikator);
    return *log;
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

// The drop-down list of an editor of the forms (null for another widget).
inline QComboBox *lista(QWidget *pole)
{
    auto *e = qobject_cast<vyn::widgets::EditorWidget *>(pole);
    return e ? qobject_cast<QComboBox *>(e->inputWidget()) : nullptr;
}

// The user's choice of the item.
inline void wybierz(QComboBox *c, int i)
{
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

// The texts of the list's column of the field, in the grid's order, after a refresh.
inline QStringList wartosciKolumny(TxfmListaBazowa &lista, const char *pole)
{
    lista.Refresh(0);
    QStringList wynik;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            wynik << lista.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(pole)).toString();
    return wynik;
}

// Every data row of the list's grid selected.
inline void zaznaczWszystkie(TxfmListaBazowa &lista)
{
    lista.tvMain->clearSelection();
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            lista.tvMain->selectRow(r, true);
}

// The refusal of an edit of several rows (-108).
inline const QString kEdycjaWielu =
    QStringLiteral("Ewidencja nie obsługuje edycji wielu rekordów. Proszę zaznaczyć jedną pozycję do edycji.");

// The same sorted.
inline QStringList posortowane(TxfmListaBazowa &lista, const char *pole)
{
    QStringList wynik = wartosciKolumny(lista, pole);
    wynik.sort();
    return wynik;
}

// A dependent list frame of the identifier `ramka` over the logic and SQL of `logika`, as a tab of
// its owner opens it: the rows whose column `pole` holds the key, with further parameters; shown.
template <class T>
T *listaZalezna(const char *ramka, const char *logika, const char *pole, const QString &klucz, QWidget &rodzic,
                TAppMapa dalsze = {})
{
    const int n = AppIF->IConst(QLatin1String(logika));
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QLatin1String(pole)}, {QStringLiteral("_@FK_VALUE"), klucz}};
    params.insert(dalsze.begin(), dalsze.end());
    auto *l = qobject_cast<T *>(AppIF->fmLista(AppIF->IConst(QLatin1String(ramka)), n, n, &params, &rodzic));
    rodzic.show();
    if (l)
        l->show();   // also when made after its owner was shown
    return l;
}

// The contractors list as its menu item opens it, standing on the contractor (the user's rights
// must list it).
inline std::unique_ptr<TfmKntLst> listaKontrahentow(const QString &knt, QWidget &rodzic)
{
    const int n = AppIF->IConst(QStringLiteral("MI_KNT"));
    TAppMapa params;
    std::unique_ptr<TfmKntLst> l(qobject_cast<TfmKntLst *>(AppIF->fmLista(n, n, n, &params, &rodzic)));
    rodzic.show();
    if (l)
        l->Refresh(knt.toInt());
    return l;
}

// The list of the contractors list's tab page, built as showing the tab builds it.
template <class T>
T *listaZakladki(TfmKntLst &kontrahenci, QWidget *strona)
{
    const int indeks = LogCommon::GetTabIndex(kontrahenci.pcDetails, strona);
    kontrahenci.pcDetails->setCurrentIndex(indeks);
    return kontrahenci.Zakladki ? qobject_cast<T *>(kontrahenci.Zakladki->Lista(indeks)) : nullptr;
}

inline void obraz(QWidget *okno, const char *nazwa)
{
    zrzutOkna(okno, nazwa);
}

// The window's picture with its shown popup menu over it.
inline void obrazZMenu(QWidget *okno, QMenu *menu, const char *nazwa)
{
    vyn::test::saveScreenshotWithPopup(okno, menu, QLatin1String(nazwa));
}

// The menu paints its items in the program's look: the painter's style, the active (first) item on
// the selection colour, the next one on the menu colour.
inline void wygladMenuProgramu(QMenu *menu)
{
    ASSERT_TRUE(menu);
    SCOPED_TRACE(menu->objectName().toStdString());
    EXPECT_EQ(menu->style(), TAppPainter::StylMenu());
    const QList<QAction *> pozycje = menu->actions();
    ASSERT_GE(pozycje.size(), 2);
    menu->setActiveAction(pozycje.at(0));
    menu->resize(menu->sizeHint());
    const QImage obraz = menu->grab().toImage();
    const auto kolor = [](int zapisany) {
        return QColor(zapisany & 0xFF, (zapisany >> 8) & 0xFF, (zapisany >> 16) & 0xFF);
    };
    const QRect pierwsza = menu->actionGeometry(pozycje.at(0));
    const QRect druga = menu->actionGeometry(pozycje.at(1));
    EXPECT_EQ(obraz.pixelColor(pierwsza.center().x(), pierwsza.top() + 1), kolor(TAppPainter::kTloZaznaczenia));
    EXPECT_EQ(obraz.pixelColor(druga.left() + 1, druga.top() + 1), kolor(TAppPainter::kTlo));
    menu->setActiveAction(nullptr);
}

class Crm : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace ctc_test
