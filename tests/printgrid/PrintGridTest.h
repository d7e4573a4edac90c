// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid print form over the test database: the process registry with the value formatter,
// the table description of the goods, and lists of goods and items shown in table views over
// Firebird queries, as a list frame shows them.

#include "CommonTestSupport.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "FilterCriteria.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "dialogs/UnansweredDialogs.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>

// A table view over one query of the test database.
struct Lista
{
    Lista(const vyn::fb::FbTransaction &transakcja, const QString &sql, QWidget *parent);
    QList<int> klucze() const;   // the ID column of the rows the view shows

    std::unique_ptr<vyn::fb::FbQuery> zapytanie;
    std::unique_ptr<vyn::rtl::DataSource> zrodlo;
    std::unique_ptr<vyn::widgets::DataSetModel> model;
    vyn::widgets::GridTableView *widok = nullptr;
};

class PrintGridTest : public testing::Test
{
protected:
    PrintGridTest();
    static void SetUpTestSuite();

    // A condition on a field, its column named after it.
    static vyn::widgets::FilterCondition warunek(const char *pole, vyn::widgets::FilterOperator op,
                                                 const QVariant &wartosc);
    static vyn::widgets::FilterItemList jeden(const vyn::widgets::FilterCondition &c);
    // Runs `wPodgladzie` once a modal window is shown, then closes it (until the test ends).
    void przyPodgladzie(std::function<void(QWidget *okno)> wPodgladzie);

    vyn::fb::FbTransaction transakcja;
    QWidget owner;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    std::unique_ptr<QTimer> czasomierz;
    std::optional<vyn::test::WindowsAnsweredByTheTest> odpowiada;   // while the timer answers the preview
};
