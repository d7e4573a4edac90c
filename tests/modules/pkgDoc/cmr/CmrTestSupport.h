// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of CMR notes build on: documents with their contractors' copies, the choice lists
// of sales and issue documents scripted (recording what they were asked), the note's edit form run
// by a scripted opener instead of its modal show, and reads from the test's own connection.

#include "../items/DpzTestSupport.h"
#include "AppIFZastepca.h"
#include "uAppInterface.h"
#include "uLogCmr.h"
#include "ufrCmrEdc.h"

#include <deque>
#include <functional>
#include <stdexcept>

namespace cmr_test {

using namespace dpz_test;

inline QString jeden(const QString &sql)
{
    return wartosc(sql).toString().trimmed();
}

inline int ile(const QString &sql)
{
    return wartosc(sql).toInt();
}

// A document of the kind with its contractors' copies; the contractors are new rows with the country.
struct TStrona
{
    const char *nazwa, *nazwa2, *ulica, *kodp, *miasto, *kraj;
};

inline QString kontrahent(const char *kraj)
{
    const QString id = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, KRAJ) VALUES (%1, 'K%1', '%2')")
                .arg(id, QString::fromUtf8(kraj)));
    return id;
}

inline QString dokument(const char *kod = "WZ", const TStrona &k1 = {}, const TStrona &k2 = {})
{
    const QString id = naglowek(rodzaj(kod));
    const auto kopia = [&](const char *przedrostek, const TStrona &s, const char *fk) {
        if (!s.nazwa)
            return;
        const QString p = QLatin1String(przedrostek);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET %1 = %2, %3NAZWA = '%4', %3NAZWA2 = '%5', "
                               "%3ULICA = '%6', %3KODP = '%7', %3MIASTO = '%8' WHERE ID = %9")
                    .arg(QLatin1String(fk), kontrahent(s.kraj), p, QString::fromUtf8(s.nazwa),
                         QString::fromUtf8(s.nazwa2), QString::fromUtf8(s.ulica), QString::fromUtf8(s.kodp),
                         QString::fromUtf8(s.miasto), id));
    };
    kopia("KNT_", k1, "FK_KNT");
    kopia("KNT2_", k2, "FK_KNT2_");
    return id;
}

inline LogCmr &cmr()
{
    auto *log = dynamic_cast<LogCmr *>(AppIF->Logs.Val(IDX("MI_CMR")));
    if (!log)
        throw std::runtime_error("no LogCmr");
    return *log;
}

inline LogCmrdok &cmrdok()
{
    auto *log = dynamic_cast<LogCmrdok *>(AppIF->Logs.Val(IDX("MI_CMRDOK")));
    if (!log)
        throw std::runtime_error("no LogCmrdok");
    return *log;
}

// A choice list answering the queued keys (0 when none is queued) and recording its parameters.
class Wybor
{
public:
    explicit Wybor(const char *identyfikator)
        : m_zastepca(AppIF->ListWindows, AppIF->IConst(QLatin1String(identyfikator)),
                     [this](bool wybierz, int log, int, TAppMapa *p, QWidget *) {
                         ++otwarcia;
                         EXPECT_TRUE(wybierz);
                         EXPECT_EQ(log, IDX("MI_DEW"));
                         parametry = p ? *p : TAppMapa();
                         if (odpowiedzi.empty())
                             return 0;
                         const int id = odpowiedzi.front();
                         odpowiedzi.pop_front();
                         return id;
                     })
    {}
    std::deque<int> odpowiedzi;
    TAppMapa parametry;
    int otwarcia = 0;

private:
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> m_zastepca;
};

// The note's edit form made and prepared as its opener does, then the script instead of the modal
// show: the script's true confirms (the result is the form's), false cancels (0).
class Formularz
{
public:
    using Skrypt = std::function<bool(TfrCmrEdc &)>;
    explicit Formularz(Skrypt skrypt)
        : m_skrypt(std::move(skrypt)),
          m_zastepca(AppIF->Edits, IDX("MI_CMR"),
                     [this](int n, bool edycja, const QString &id, TAppMapa *p, TAppMapa *w, QWidget *owner) {
                         ++otwarcia;
                         auto f = std::make_unique<TfrCmrEdc>(n, edycja, id, w, p, owner);
                         f->Inicjalizuj();
                         f->AfterCreate();
                         f->BeforeShow();
                         f->show();
                         QCoreApplication::processEvents();
                         if (!m_skrypt(*f))
                             return 0;
                         f->btZatwierdzClick();
                         return f->JakiWynik();
                     })
    {}
    int otwarcia = 0;

private:
    Skrypt m_skrypt;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> m_zastepca;
};

}   // namespace cmr_test
