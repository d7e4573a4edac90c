// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of document duplicates and of links between documents: keys from their generators, the
// user filled in, validation that always passes and no slots.

#include "DewTestSupport.h"

#include "uLogDdp.h"
#include "uLogDpw.h"

using namespace dew_test;

namespace {

TEST_F(Rejestr, DuplikatyIPowiazaniaBioraKluczeZGeneratorow)
{
    const QString rodzaj = nowyRodzaj();
    const QString dokument = QString::number(zapisz(naglowek(rodzaj)));
    const QString drugi = QString::number(zapisz(naglowek(rodzaj)));
    struct Przypadek
    {
        const char *identyfikator;
        const char *tabela;
        const char *generator;
        TAppMapa wartosci;
    };
    const Przypadek przypadki[] = {
        {"MI_DDP", "DOKUMENTY_DUPLIKATY", "G_DDP_ID", {{"FK_DEW", dokument}, {"DATA_WYSTAWIENIA", "2025-04-01"}}},
        {"MI_DPW",
         "DOKUMENTY_POWIAZANIA",
         "G_DPW_ID",
         {{"FK_DEW", dokument}, {"FK_DEW_POWIAZANY", drugi}, {"RODZAJ_POWIAZANIA", "10"}}},
    };
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.identyfikator);
        TLog *log = AppIF->Logs.Val(AppIF->IConst(QString::fromLatin1(p.identyfikator)));
        ASSERT_NE(log, nullptr);
        EXPECT_TRUE(p.identyfikator == std::string("MI_DDP") ? dynamic_cast<LogDdp *>(log) != nullptr
                                                             : dynamic_cast<LogDpw *>(log) != nullptr);
        int poprzedni = 0;
        for (int i = 0; i < 2; ++i) {
            TAppMapa wartosci = p.wartosci;
            QString pole;
            const int id = log->Zapisz(false, QStringLiteral("0"), pole, &wartosci, true, true);
            ASSERT_GT(id, poprzedni) << komunikaty.lastText().toStdString();
            poprzedni = id;
        }
        EXPECT_EQ(liczba(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(p.generator))),
                  poprzedni);
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT UZT_ID FROM %1 WHERE ID = %2").arg(QLatin1String(p.tabela)).arg(poprzedni)),
            1);
        TAppMapa cokolwiek;
        QString pole;
        EXPECT_EQ(log->SprawdzPoprawnosc(QStringLiteral("0"), &cokolwiek, pole, false, false), 1);
        for (int k = 0; k < TLog::iLICZBA_OPERACJI; ++k) {
            TAppMapa params;
            TAppMapa wynik;
            EXPECT_EQ(log->Operacja(k, &params, nullptr, 0, &wynik), -1) << k;
        }
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
