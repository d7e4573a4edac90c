// SPDX-License-Identifier: GPL-3.0-or-later
// The base print form: construction (main data, title, firm values, variables), AfterCreate's
// copies, printer and bands, and the print opener's roads.
#include "PrintTestSupport.h"

#include "FbQuery.h"
#include "ReportData.h"
#include "ReportPreview.h"
#include "dialogs/UnansweredDialogs.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"
#include "uAppLogLogin.h"
#include "uxfrWydrukOtwieracz.h"
#include "CzekanieProba.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

using namespace prn;

namespace {

using Form = TxfrFRWydrukBazowyPrn;

// Keys are read as Latin-1 and values as UTF-8, so Polish letters belong in the values only. Of a
// repeated key the last entry stays.
TAppMapa map(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    TAppMapa m;
    for (const auto &[k, v] : entries)
        m[QString::fromLatin1(k)] = QString::fromUtf8(v);
    return m;
}

// The KOD of every row the report's dsMain gives.
QStringList mainRows(const Form &form)
{
    // A report without dsMain or without rows gives an empty list. The list is sorted, so the
    // checks compare which rows came and not their order.
    QStringList kody;
    vyn::report::ReportData *data = form.frxReport1->data(QStringLiteral("dsMain"));
    for (bool ok = data && data->first(); ok; ok = data->next())
        kody << data->text(QStringLiteral("KOD"));
    kody.sort();
    return kody;
}

QString variable(const Form &form, const char *name)
{
    QVariant v;
    return form.WartoscZmiennej(QString::fromLatin1(name), v) ? v.toString() : QStringLiteral("<none>");
}

// A form that records the opener's calls; it may fail or close itself when shown.
class RoadForm : public TxfrFRWydrukBazowyPrn
{
public:
    // When told to, throws after the base form is fully built, so unwinding destroys that base
    // again and the opener is left without a form.
    RoadForm(int id, int n, const QString &t, QWidget *o, TAppMapa *p, TAppMapa *z)
        : TxfrFRWydrukBazowyPrn(id, n, t, o, p, z)
    {
        if (throwOnCreate)
            throw std::runtime_error("zepsuty wydruk");
    }
    void BeforeShow() override
    {
        ++beforeShow;
        TxfrFRWydrukBazowyPrn::BeforeShow();
    }

    // Static because the opener creates the form itself and the test never holds it; PrintForm's
    // SetUp resets all three.
    static inline bool throwOnCreate = false;
    static inline int beforeShow = 0;
    static inline int shown = 0;

protected:
    // The zero timer fires only once an event loop runs, so the form counts as shown and then
    // accepts itself. Without it the opener's modal call would wait for a user.
    void showEvent(QShowEvent *e) override
    {
        ++shown;
        TxfrFRWydrukBazowyPrn::showEvent(e);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// Fixture that brings the firm's number, the printer settings of user and workstation and
// RoadForm's switches to a known state before each test, since they outlive a single test. Print
// jobs end up in printed.
class PrintForm : public PrintTest
{
protected:
    // The forms of these cases accept themselves once shown, in their own modal loop.
    const vyn::test::DialogsRunTheirOwnLoop petla;
    void SetUp() override
    {
        PrintTest::SetUp();
        AppData->Firma()[QStringLiteral("NIP")] = QStringLiteral("123-456-78-90");
        AppData->Uzytkownik()[QStringLiteral("DRUKARKA_DOMYSLNA")] = QString();
        AppData->Uzytkownik()[QStringLiteral("WYDRUKI")] = QStringLiteral("0");
        AppData->Stanowisko()[QStringLiteral("DRUKARKA_DOMYSLNA")] = QString();
        RoadForm::throwOnCreate = false;
        RoadForm::beforeShow = RoadForm::shown = 0;
        printed.clear();
        // The replacement records the settings and page count and reports success, so nothing goes
        // to a printer. It captures this fixture, so TearDown must put the previous function back
        // before the fixture is gone.
        previous = vyn::report::setPrintFunction(
            [this](const vyn::report::PreparedReport &r, const vyn::report::PrintSettings &s) {
                printed << s;
                pages = r.pageCount();
                return true;
            });
    }
    void TearDown() override { vyn::report::setPrintFunction(previous); }

    QList<vyn::report::PrintSettings> printed;
    int pages = 0;
    vyn::report::PrintFunction previous;
};

}   // namespace

TEST_F(PrintForm, MainDataFollowsRecordIdListAndIdentifier)
{
    // An id list wins over the record id: 12 alone gives E, but the list 12,15,18 matched on
    // FK_DEW gives A, B and C. Id 0 means every row. Id -1 gives none although its query is open,
    // whereas view -1 leaves no active query at all.
    const struct
    {
        const char *name;
        int id;
        int view;
        TAppMapa params;
        QStringList rows;
    } cases[] = {
        {"id list on another column",
         12,
         MainView,
         map({{"_@PK_LIST", "12,15,18"}, {"_@FK_FIELD", "FK_DEW"}}),
         {"A", "B", "C"}},
        {"the record itself", 12, MainView, {}, {"E"}},
        {"empty column name means ID", 2, MainView, map({{"_@FK_FIELD", ""}}), {"B"}},
        {"every row", 0, MainView, {}, {"A", "B", "C", "D", "E"}},
        {"detached", -1, MainView, {}, {}},
        {"no source", 12, -1, {}, {}},
    };
    for (const auto &c : cases) {
        // The form writes into the map it is given, FIRMA_NIP for one, so each case hands over a
        // copy.
        TAppMapa params = c.params;
        Form form(c.id, c.view, QStringLiteral("Lista"), nullptr, &params, nullptr);
        form.AfterCreate();
        EXPECT_EQ(mainRows(form), c.rows) << c.name;
        EXPECT_EQ(form.rdMain->Active, c.view >= 0) << c.name;
        EXPECT_EQ(form.iqMain->isActive(), c.view >= 0) << c.name;
    }
}

// The report is prepared behind the wait window, which goes again once the preview has it.
TEST_F(PrintForm, PreparedBehindTheWaitWindow)
{
    ASSERT_TRUE(AppIF && AppIF->frWait);
    Form form(12, MainView, QStringLiteral("Lista"), nullptr, nullptr, nullptr);
    {
        // Watches the wait window only while this block lasts; exactly one text is expected from
        // the whole of AfterCreate.
        const CzekanieProba czekanie;
        form.AfterCreate();
        EXPECT_EQ(czekanie.teksty(), QStringList{QStringLiteral(" · PRZYGOTOWANIE WYDRUKU... · ")});
    }
    EXPECT_FALSE(AppIF->frWait->isVisible());
    EXPECT_EQ(mainRows(form), QStringList{QStringLiteral("E")});
}

TEST_F(PrintForm, TitleFirmValuesAndVariables)
{
    TAppMapa vars = map({{"_FIRMA_NAZWA_", "Obca"}, {"_WWW_", "www.wywolujacy.pl"}, {"_TYTUL_", "Zlecenie 7"}});
    TAppMapa params;
    // The constructor alone does this work; AfterCreate is not called. The empty title falls back
    // to Tarvo. Of the caller's values the firm's name is overwritten, Obca becoming Tarvo Sp. z
    // o.o., while _WWW_ and _TYTUL_ stay. Both maps are used in place, so the caller sees the
    // changes.
    Form form(0, MainView, QString(), nullptr, &params, &vars);
    EXPECT_EQ(form.stxTytul->text(), QStringLiteral("Tarvo"));
    EXPECT_EQ(form.frxReport1->options().description, QStringLiteral("Tarvo"));
    EXPECT_EQ(form.Parametry, &params);
    EXPECT_EQ(form.Zmienne, &vars);

    EXPECT_EQ(vars.at(QStringLiteral("_FIRMA_NAZWA_")), QStringLiteral("Tarvo Sp. z o.o."));
    EXPECT_EQ(vars.at(QStringLiteral("_FIRMA_MIASTO_")), QStringLiteral("Warszawa"));
    EXPECT_EQ(vars.at(QStringLiteral("_FIRMA_NIP_")), QStringLiteral("123-456-78-90"));
    EXPECT_EQ(params.at(QStringLiteral("FIRMA_NIP")), QStringLiteral("123-456-78-90"));
    EXPECT_EQ(variable(form, "_WWW_"), QStringLiteral("www.wywolujacy.pl"));
    EXPECT_EQ(variable(form, "_TYTUL_"), QStringLiteral("Zlecenie 7"));
    EXPECT_EQ(variable(form, "_WERSJA_PROGRAMU_"), AppConst->Const(QStringLiteral("PRN_WERSJA_PROGRAMU")));
    EXPECT_EQ(variable(form, "_NIEZNANA_"), QStringLiteral("<none>"));

    // Without maps of the caller the form works on its own.
    Form own(0, MainView, QStringLiteral("Własne"), nullptr, nullptr, nullptr);
    EXPECT_EQ(own.Zmienne->at(QStringLiteral("_FIRMA_ADRES_")), QStringLiteral("ul. Długa 5"));
    EXPECT_EQ(own.stxTytul->text(), QStringLiteral("Własne"));
}

TEST_F(PrintForm, CopiesPrinterAndBands)
{
    // A copy count below 1 or one that is not a number falls back to 1.
    for (const auto &[given, copies] : {std::pair{"0", 1}, {"-1", 1}, {"x", 1}, {"3", 3}}) {
        TAppMapa params = map({{"LICZBA_KOPII", given}});
        Form form(0, MainView, QStringLiteral("Lista"), nullptr, &params, nullptr);
        form.AfterCreate();
        EXPECT_EQ(form.frxReport1->options().copies, copies) << given;
        EXPECT_TRUE(form.frxReport1->options().twoPass);
    }

    // The user's own printer wins, the workstation's comes next, and with both empty the printer
    // name stays empty.
    const struct
    {
        const char *userPrinter;
        const char *stationPrinter;
        const char *printer;
    } printers[] = {{"", "Biuro-HP", "Biuro-HP"}, {"Moja", "Biuro-HP", "Moja"}, {"", "", ""}};
    for (const auto &p : printers) {
        AppData->Uzytkownik()[QStringLiteral("DRUKARKA_DOMYSLNA")] = QLatin1String(p.userPrinter);
        AppData->Stanowisko()[QStringLiteral("DRUKARKA_DOMYSLNA")] = QLatin1String(p.stationPrinter);
        Form form(0, MainView, QStringLiteral("Lista"), nullptr, nullptr, nullptr);
        form.AfterCreate();
        EXPECT_EQ(form.frxReport1->options().printerName, QLatin1String(p.printer));
    }

    // Only a band of that name goes; a design without one is left as it was.
    TAppMapa params = map({{"_@NO_PAGE_FOOTER", "1"}, {"_@NO_TITLE", "1"}});
    Form bare(0, MainView, QStringLiteral("Lista"), nullptr, &params, nullptr);
    // Taken before AfterCreate, because that is where the two switches act. This design has
    // neither band, so its pages must come out equal.
    const vyn::report::Design before = bare.frxReport1->design();
    bare.AfterCreate();
    EXPECT_EQ(bare.frxReport1->design().pages, before.pages);

    Form banded(0, MainView, QStringLiteral("Lista"), nullptr, &params, nullptr);
    // The template has to be in place before AfterCreate, which hides the named bands; they stay
    // in the design with visible off.
    ASSERT_TRUE(banded.frxReport1->loadTemplate(listTemplate()));
    banded.AfterCreate();
    EXPECT_FALSE(banded.frxReport1->design().band(QStringLiteral("FooterBand"))->visible);
    EXPECT_FALSE(banded.frxReport1->design().band(QStringLiteral("TitleBand"))->visible);
    EXPECT_TRUE(banded.frxReport1->design().band(QStringLiteral("Wiersze"))->visible);
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(u'|').toStdString();
}

TEST_F(PrintForm, OpenerRoads)
{
    // A group no print of the program uses (the real groups are 1 to 48).
    addTemplate(4601, "PIERWSZY", 90, listTemplate("Pierwszy"), 1);
    addTemplate(4602, "DRUGI", 90, listTemplate("Drugi"));
    FakeTemplateList list;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    // Takes the parameters by value, so what one form writes into them cannot reach the next call.
    // The return tells the roads apart only in part: 1 for an export, -1 for a failed
    // construction, and 4601, the id of the group's default template, for a cancelled choice, a
    // print and a preview.
    const auto open = [&](TAppMapa params) {
        return OtworzWydruk<RoadForm>(0, MainView, QStringLiteral("Lista"), nullptr, &params, nullptr);
    };

    // A cancelled choice: nothing shown, printed or exported.
    list.answer = 0;
    EXPECT_EQ(open(map({{"_@WSC_GRUPA", "90"}, {"_@EXPORT_FILE_NAME", pdf.toUtf8().constData()}})), 4601);
    EXPECT_EQ(list.opened, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(RoadForm::beforeShow + RoadForm::shown + int(printed.size()), 0);

    // An export to a file, with the template chosen in the list.
    list.answer = 4602;
    EXPECT_EQ(open(map({{"_@WSC_GRUPA", "90"}, {"_@EXPORT_FILE_NAME", pdf.toUtf8().constData()}})), 1);
    // An export goes through BeforeShow like a preview but must not reach showEvent, as the count
    // of shown forms confirms below.
    EXPECT_EQ(RoadForm::beforeShow, 1);
    // The title Drugi belongs to template 4602 alone, so finding it proves that the list's choice
    // replaced the default design.
    const QString text = pdfText(pdf);
    for (const char *expected : {"Drugi", "A", "E", "STOPKA"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_EQ(RoadForm::shown, 0);

    // Printing without a preview, by the user's setting or the caller's parameter.
    AppData->Uzytkownik()[QStringLiteral("DRUKARKA_DOMYSLNA")] = QStringLiteral("Magazyn-1");
    // PODGLAD 0 skips the preview for this one call; WYDRUKI 1 below does so for the user, with no
    // parameter given. Both jobs are recorded in order, so printed[0] is the one with two copies.
    EXPECT_EQ(open(map({{"_@WSC_GRUPA", "90"}, {"PODGLAD", "0"}, {"LICZBA_KOPII", "2"}})), 4601);
    AppData->Uzytkownik()[QStringLiteral("WYDRUKI")] = QStringLiteral("1");
    EXPECT_EQ(open(map({{"_@WSC_GRUPA", "90"}})), 4601);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].printerName, QStringLiteral("Magazyn-1"));
    EXPECT_EQ(printed[0].copies, 2);
    EXPECT_FALSE(printed[0].showDialog);
    EXPECT_GT(pages, 0);
    EXPECT_EQ(RoadForm::shown, 0);

    // Otherwise the preview is shown.
    AppData->Uzytkownik()[QStringLiteral("WYDRUKI")] = QStringLiteral("0");
    EXPECT_EQ(open(map({{"_@WSC_GRUPA", "90"}})), 4601);
    EXPECT_EQ(RoadForm::shown, 1);
    EXPECT_EQ(printed.size(), 2);

    RoadForm::throwOnCreate = true;
    // The exception must stop at the opener, which turns it into -1 without showing a message.
    EXPECT_EQ(open({}), -1);
    RoadForm::throwOnCreate = false;
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(u'|').toStdString();
}

TEST_F(PrintForm, MailAttachesAPrivateFileAndRemovesIt)
{
    // Stands in for the mail logic and notes what it is given. Whether the file exists must be
    // asked inside Dodaj, because the form has removed it by the time the click is over.
    struct Mail : TLog
    {
        Mail() : TLog(-1) {}
        int Dodaj(TAppMapa *params, TAppMapa *values, QWidget *owner) override
        {
            file = params->at(QStringLiteral("_ZALACZNIK"));
            existed = QFile::exists(file);
            onlyAttachment = params->size() == 1 && values->empty();
            this->owner = owner;
            return 1;
        }
        QString file;
        bool existed = false;
        bool onlyAttachment = false;
        QWidget *owner = nullptr;
    } mail;
    // Registers a pointer to a local object, so the entry is deleted again before mail goes out of
    // scope.
    AppIF->Logs.InsOvr(IDX("MI_EML"), &mail);
    Form form(0, MainView, QStringLiteral("Lista"), nullptr, nullptr, nullptr);
    ASSERT_TRUE(form.frxReport1->loadTemplate(listTemplate()));
    form.AfterCreate();
    // click() runs its handler before it returns, so the notes in mail are complete right after
    // it.
    form.sbWyslij->click();
    AppIF->Logs.Del(IDX("MI_EML"));

    EXPECT_TRUE(mail.existed);
    EXPECT_TRUE(mail.onlyAttachment);
    EXPECT_EQ(mail.owner, &form);
    EXPECT_TRUE(mail.file.endsWith(QStringLiteral("wydruk.pdf")));
    EXPECT_FALSE(mail.file.startsWith(AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU"))));
    EXPECT_FALSE(QFile::exists(mail.file));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(PrintForm, FirmDataAfterLogin)
{
    // SetUp has put the same NIP there, so the map is emptied first; otherwise the check of the
    // number would pass without anything being loaded.
    AppData->Firma().clear();
    AppLog::WczytajDaneFirmy();
    EXPECT_EQ(AppData->Val(2, QStringLiteral("NIP")), QStringLiteral("123-456-78-90"));
    EXPECT_EQ(AppData->Val(2, QStringLiteral("NAZWA")), QStringLiteral("Tarvo Sp. z o.o."));
}
