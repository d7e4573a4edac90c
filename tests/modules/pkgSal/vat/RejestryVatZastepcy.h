// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VAT-registers dialog and the register print played by a test: what each opening was given is
// noted, the dialog answers `odpowiedz` with its values, the print 1.

#include "AppIFZastepca.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace sal_test {

// The VAT-registers dialog: each opening's parameters noted, answered with `odpowiedz` and the values.
struct DialogRejestrow
{
    DialogRejestrow()
        : zastepca(AppIF->Dialogs, IDX("DI_REJESTRY_VAT"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
              parametry.push_back(p ? *p : TAppMapa());
              if (w)
                  *w = wartosci;
              return odpowiedz;
          })
    {}
    int odpowiedz = 1;
    TAppMapa wartosci;
    std::vector<TAppMapa> parametry;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> zastepca;
};

// The register print: the type of each print opened, with what else it was given.
struct WydrukRejestru
{
    WydrukRejestru()
        : zastepca(AppIF->Prints, IDX("PI_DVTREJ"),
                   [this](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *dodatkowe) {
                       EXPECT_EQ(id, 0);
                       EXPECT_EQ(indeks, IDX("MI_DEWREJ"));
                       EXPECT_TRUE(tytul.isEmpty());
                       EXPECT_EQ(dodatkowe, nullptr);
                       typy << AppLog::vynValue(p, QStringLiteral("TYP"));
                       okresy << AppLog::vynValue(p, QStringLiteral("DATA_OD")) + u'/'
                               + AppLog::vynValue(p, QStringLiteral("DATA_DO"));
                       return 1;
                   })
    {}
    QStringList typy, okresy;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> zastepca;
};

}   // namespace sal_test
