// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generated-view actions over the dictionary: runs with an owner widget (the query not opened), the
// generated grid found by its frame name, its shown columns and footer items; the program's folder and
// the logged-in user 7.

#include "DefinitionsTest.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynDevGridEntity.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPresentation.h"

#include <QTemporaryDir>
#include <QWidget>

using vyn::widgets::GridTableView;

class GeneratedViewTest : public DefinitionsTest
{
protected:
    static void SetUpTestSuite()
    {
        if (!AppConst)
            AppConst = new TAppConst();   // as in the program: lives until the end
        if (!AppData)
            AppData = new TAppData();
    }
    void SetUp() override
    {
        buildDictionary();
        ASSERT_NE(main(), nullptr);
        AppConst->SetPaths(folder().path());
        AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("7");
        owner.resize(700, 400);
    }
    // The action's run with the owner and the caller's keys; the query is not opened (the finance
    // tables are not in the test database).
    TvynParametry run(std::initializer_list<std::pair<const char *, const char *>> keys = {},
                      const char *action = "TARVO_PREZENTACJA_WPLATY_KONTRAHENCI")
    {
        TvynParametry p;
        for (const auto &[k, v] : keys)
            p.Ins(QString::fromLatin1(k), QString::fromUtf8(v));
        p.Ins(QStringLiteral("DONT_OPEN_QUERY"), QStringLiteral("1"));
        p.Obiekty.Ins(QStringLiteral("OWNER"), &owner);
        registry().Exe(QString::fromLatin1(action), &p);
        return p;
    }
    static QString text(TvynParametry &p, const char *key) { return p.Val(QString::fromLatin1(key)).toString(); }
    // The first level of the generated grid filed under the frame name.
    static GridTableView *gridView(const QString &frame)
    {
        auto *grid = dynamic_cast<TvynDevGridEntity *>(TvynPresentationEntityManager::getObject(frame));
        return grid ? qobject_cast<GridTableView *>(grid->getGrid()->levelView(0)) : nullptr;
    }
    // "caption:width" of the shown columns, and the footer items as "field:kind".
    static QString shown(const GridTableView *view)
    {
        QStringList columns;
        for (int i = 0; i < view->columnCount(); ++i) {
            if (view->column(i).visible)
                columns << view->column(i).caption + u':' + QString::number(view->column(i).width);
        }
        return columns.join(u'|');
    }
    static QString footer(const GridTableView *view)
    {
        QStringList items;
        for (const vyn::widgets::SummaryItem &s : view->footerSummaries())
            items << s.column + u':' + QString::number(int(s.kind));
        return items.join(u'|');
    }

    // One folder for the program: the settings constants keep their first value.
    static QTemporaryDir &folder()
    {
        static QTemporaryDir f;
        return f;
    }
    QWidget owner;
};
