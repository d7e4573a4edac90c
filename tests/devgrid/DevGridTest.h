// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generated grid over the test database: a registry with the actions the grid runs (the
// statements sent through CHANGE_QUERY_CONTENT are kept), the table metadata of the fixture tables,
// presentation-set lists declared by the tests, and the log lines of each test.

#include "AppBaseTestSupport.h"   // readable QStrings in failures
#include "MessageRecorder.h"
#include "uvynDevGridEntity.h"
#include "uvynParametry.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

class TvynInterface;
class TvynLogLista;

namespace vyn::widgets {
class EditRepository;
}

// One presentation set: field, parameters, attributes, table.
struct Zestaw
{
    const char *pole;
    std::vector<std::pair<const char *, const char *>> parametry = {};
    std::vector<const char *> atrybuty = {};
    const char *tabela = "T_GE_TOWAR";
};

using Klucze = std::vector<std::pair<const char *, const char *>>;

class DevGridTest : public testing::Test
{
protected:
    DevGridTest();
    ~DevGridTest() override;

    static void SetUpTestSuite();
    static TvynInterface &registry();
    static QStringList &statements();   // sent through CHANGE_QUERY_CONTENT
    static vyn::widgets::EditRepository &repository();

    // A new list of the sets (a name of its own) and the entity over it; extra keys of the map.
    std::unique_ptr<TvynDevGridEntity> entity(std::initializer_list<Zestaw> zestawy, const Klucze &klucze = {},
                                              const char *widok = "T_GE_TOWAR");
    static QString list(std::initializer_list<Zestaw> zestawy);

    bool loggedError(const QString &text) const;

    QWidget owner;
    MessageRecorder messages{MessageRecorder::Expecting};
    std::unique_ptr<TvynLogLista> log;
};
