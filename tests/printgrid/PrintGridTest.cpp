// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintGridTest.h"

#include "TestDatabase.h"
#include "uvynDbAction.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynSingletonManager.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

// Puts database queries on screen as grids and gives the print tests their shared helpers. A Lista
// chains query, data source, model and view, and klucze() reads back the rows that view shows.
// SetUpTestSuite registers the value formatter and the goods table description in process-wide
// registries. przyPodgladzie has to be called before the code that opens a modal form, since that
// code blocks until the timer closes the window.
Lista::Lista(const vyn::fb::FbTransaction &transakcja, const QString &sql, QWidget *parent)
    : zapytanie(std::make_unique<vyn::fb::FbQuery>(transakcja, sql)),
      zrodlo(std::make_unique<vyn::rtl::DataSource>(zapytanie.get())),
      model(std::make_unique<vyn::widgets::DataSetModel>(zrodlo.get())),
      widok(new vyn::widgets::GridTableView(parent))
{
    widok->setModel(model.get());
    zapytanie->open();
    // Columns are read after open(). The captions feed the expected print headers: "ID" becomes
    // "Id" and "NAZWA" becomes "Nazwa".
    for (int i = 0; i < widok->columnCount(); ++i) {
        const QString pole = widok->column(i).field;
        widok->setColumnCaption(i, pole.left(1) + pole.mid(1).toLower());
    }
}

QList<int> Lista::klucze() const
{
    // Client mode fetches every row in slices before it filters.
    EXPECT_TRUE(QTest::qWaitFor([this] { return zapytanie->isFullyFetched(); }, 5000));
    // Lets queued events run after the last slice, before the rows are read.
    QTest::qWait(20);
    QList<int> wynik;
    for (int r = 0; r < widok->rowCount(); ++r)
        if (widok->isDataRow(r))
            wynik << widok->value(r, QStringLiteral("ID")).toInt();
    // Sorted, so that callers compare sets of keys whatever the display order.
    std::sort(wynik.begin(), wynik.end());
    return wynik;
}

PrintGridTest::PrintGridTest() : transakcja(TestDatabase::instance().attachment())
{
    owner.resize(900, 600);
}

void PrintGridTest::SetUpTestSuite()
{
    commonIF();
    std::unique_ptr<TvynPreapareDbValue> akcja(vynNew<TvynPreapareDbValue>());
    // On success the registry takes ownership; otherwise the unique_ptr still deletes the object.
    if (IF->ActReg(QStringLiteral("PREAPARE_DB_VALUE"), akcja.get()))
        akcja.release();
    // Runs once for each suite built on this fixture, so a later suite in the same process finds
    // the description already there.
    if (MTabel->get(QStringLiteral("T_PG_TOWAR")))
        return;
    auto *t = new TvynDbTable(IF, QStringLiteral("T_PG_TOWAR"), QStringLiteral("PGT"));
    const std::pair<const char *, const char *> pola[] = {{"ID", "TYP=FT_INT,"},
                                                          {"KOD", "TYP=FT_STR,"},
                                                          {"NAZWA", "TYP=FT_STR,"},
                                                          {"ILOSC", "TYP=FT_INT,"},
                                                          {"DATA", "TYP=FT_DATE,"}};
    for (const auto &[pole, parametry] : pola) {
        t->setPole(QString::fromLatin1(pole));
        t->setParametry(QString::fromLatin1(pole), QString::fromLatin1(parametry));
    }
    MTabel->add(t);
}

vyn::widgets::FilterCondition PrintGridTest::warunek(const char *pole, vyn::widgets::FilterOperator op,
                                                     const QVariant &wartosc)
{
    vyn::widgets::FilterCondition c;
    c.field = QString::fromLatin1(pole);
    // For example, field KOD gets the column name tvKOD.
    c.column = QStringLiteral("tv") + c.field;
    c.op = op;
    c.value = wartosc;
    return c;
}

vyn::widgets::FilterItemList PrintGridTest::jeden(const vyn::widgets::FilterCondition &c)
{
    vyn::widgets::FilterItemList l;
    l.addCondition(c);
    return l;
}

void PrintGridTest::przyPodgladzie(std::function<void(QWidget *okno)> wPodgladzie)
{
    czasomierz = std::make_unique<QTimer>();
    odpowiada.emplace();
    czasomierz->setInterval(10);
    QTimer *t = czasomierz.get();
    QObject::connect(t, &QTimer::timeout, t, [t, wPodgladzie] {
        QWidget *okno = QApplication::activeModalWidget();
        if (!okno)
            return;
        // Stopped before the callback, which may run the event loop itself and would otherwise be
        // entered again by the next tick.
        t->stop();
        wPodgladzie(okno);
        // Closing the window ends its modal loop, so the blocked call in the test returns.
        okno->close();
    });
    czasomierz->start();
}
