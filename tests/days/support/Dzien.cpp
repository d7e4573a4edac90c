// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dzien.h"

#include "EditorTypes.h"
#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "GridTableView.h"
#include "NavBar.h"
#include "PdfText.h"
#include "Report.h"
#include "ReportExport.h"
#include "WidgetTexts.h"
#include "SpacerSupport.h"
#include "uAppDM.h"
#include "uTarvoFree.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"
#include "ufrMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace dzien {

namespace {

// The program's run for the whole test program; its end closes the main window and the database.
class Program : public ::testing::Environment
{
public:
    // The work runs once. Later calls return the stored result, so a failed start is neither
    // repeated nor turned into a success by the next test.
    bool start()
    {
        if (m_proba)
            return m_dziala;
        // Set before the first step that can fail: it bars a second attempt and tells TearDown()
        // that there is a run to close.
        m_proba = true;
        if (!m_dom.isValid())
            return false;
        // Both variables must be set before m_przebieg.otworz(), so that the run starts with its
        // paths already inside the temporary directory.
        qputenv("TARVO_HOME", QFile::encodeName(m_dom.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dom.filePath(QStringLiteral("dane"))));
        {
            // The first start's windows answered as the walks of the main window's tests answer them.
            const std::unique_ptr<StartDriver> kierowca = spacer::pierwszyStart(kHaslo);
            // The driver has to live while the start runs. The list of windows is copied out
            // before the block ends and destroys it, because okno() prints that list when the
            // start fails.
            m_dziala = m_przebieg.otworz();
            m_okna = kierowca->okna();
        }
        QCoreApplication::processEvents();
        if (m_dziala) {
            // The recorder exists only from here on, after a successful start; until then
            // komunikaty() gives null.
            m_komunikaty.emplace(MessageRecorder::Expecting);
            frMain->resize(1280, 900);
            QTabWidget *taby = frMain->cxPageControl1;
            // The signal only asks for a tab to be closed, as its close button does. The loop ends
            // because the connected handler removes the tab, so a handler that refused would keep
            // it running. Going from the last index down leaves the remaining indexes unchanged.
            while (taby->count() > 0)
                Q_EMIT taby->tabCloseRequested(taby->count() - 1);
        }
        return m_dziala;
    }

    const QStringList &okna() const { return m_okna; }
    MessageRecorder *komunikaty() { return m_komunikaty ? &*m_komunikaty : nullptr; }

    // The order matters: the main window closes first and its queued events are handled, then the
    // run is closed, and the recorder goes last so that it is still there for a message shown on
    // the way out.
    void TearDown() override
    {
        if (!m_proba)
            return;
        if (frMain)
            frMain->close();
        QCoreApplication::processEvents();
        m_przebieg.zamknij();
        m_komunikaty.reset();
        // No window of the day showed a widget's English default text.
        EXPECT_EQ(vyn::widgets::takeUntranslatedWidgetTexts().join(u' '), QString());
    }

private:
    // Declared before m_przebieg and therefore destroyed after it, so the directory outlasts the
    // run that uses it.
    QTemporaryDir m_dom;
    tarvo::Przebieg m_przebieg;
    std::optional<MessageRecorder> m_komunikaty;
    QStringList m_okna;
    bool m_proba = false;
    bool m_dziala = false;
};

// At each test's end, before its result is printed: the boxes it neither named nor read back fail it.
class KomunikatyTestu : public ::testing::EmptyTestEventListener
{
public:
    explicit KomunikatyTestu(Program &program) : m_program(program) {}
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // Null when the program has not been started or its start failed; such a test has no boxes
        // to check.
        if (MessageRecorder *k = m_program.komunikaty())
            k->verify();
    }

private:
    Program &m_program;
};

Program *program()
{
    // gtest owns the environment and the listener, and runs its TearDown after the last test.
    static Program *const p = [] {
        // The first call may come from inside a running test, when gtest has already gone through
        // the SetUp() of its environments, so the work sits in start() and SetUp() is not used.
        // gtest passes end events to listeners in reverse order, so the appended one can still
        // fail the test before the result printer reports it.
        auto *program = static_cast<Program *>(::testing::AddGlobalTestEnvironment(new Program()));
        ::testing::UnitTest::GetInstance()->listeners().Append(new KomunikatyTestu(*program));
        return program;
    }();
    return p;
}

// Makes captions comparable: "&Zapisz " becomes "ZAPISZ". Both sides of a comparison must go
// through it.
QString bezOzdob(QString tekst)
{
    tekst.remove(u'&');
    return tekst.trimmed().toUpper();
}

TxfmListaBazowa *listaBiezacejZakladki()
{
    QTabWidget *taby = frMain->cxPageControl1;
    if (taby->count() == 0 || !taby->currentWidget())
        return nullptr;
    // findChild() looks only at descendants, so a page that is itself the list needs the cast
    // below.
    auto *lista = taby->currentWidget()->findChild<TxfmListaBazowa *>();
    return lista ? lista : qobject_cast<TxfmListaBazowa *>(taby->currentWidget());
}

// The shown, enabled action of the menu bar at the path; null when there is none.
QAction *akcjaMenu(const QStringList &sciezka)
{
    // Holds the actions of one menu level. Each step of the path picks the first visible match
    // there and then moves to its submenu, so a path of three captions goes through three levels.
    QList<QAction *> akcje = frMain->menuBar()->actions();
    QAction *znaleziona = nullptr;
    for (const QString &krok : sciezka) {
        znaleziona = nullptr;
        for (QAction *a : akcje)
            if (a->isVisible() && bezOzdob(a->text()) == bezOzdob(krok)) {
                znaleziona = a;
                break;
            }
        if (!znaleziona)
            return nullptr;
        // An action without a submenu leaves an empty level, so a path that goes on past it ends
        // in null.
        akcje = znaleziona->menu() ? znaleziona->menu()->actions() : QList<QAction *>();
    }
    // Only a leaf counts: a path that stops at a submenu gives null, and so does an empty path.
    return znaleziona && znaleziona->isEnabled() && !znaleziona->menu() ? znaleziona : nullptr;
}

// The widget of the shown link of the bar's group and item captions; null when there is none.
QWidget *linkPaska(const QString &grupa, const QString &pozycja)
{
    vyn::widgets::NavBar *pasek = frMain->nbMain;
    for (int g = 0; g < pasek->groupCount(); ++g) {
        if (!pasek->isGroupVisible(g) || bezOzdob(pasek->groupCaption(g)) != bezOzdob(grupa))
            continue;
        // The group stays expanded afterwards, so that the link widget returned can take the mouse
        // click of otworz().
        pasek->setGroupExpanded(g, true);
        const QList<int> linki = pasek->links(g);
        // Two kinds of index meet here: l is the link's place within the group, linki[l] the index
        // of its item. The caption is asked by item, the visibility and the widget by place.
        for (int l = 0; l < linki.size(); ++l)
            if (bezOzdob(pasek->itemCaption(linki[l])) == bezOzdob(pozycja) && pasek->isLinkShown(g, l))
                return pasek->linkWidget(g, l);
    }
    return nullptr;
}

}   // namespace

vyn::fb::FbConnectParams parametryBazy()
{
    // AppDM is read directly, so the program must have been started first. Another database layer,
    // or no main connection, gives default parameters.
    auto *tech = dynamic_cast<TvynDbTechIBC *>(AppDM->DbT);
    return tech && tech->MainConnection() ? tech->MainConnection()->params() : vyn::fb::FbConnectParams();
}

bool uruchomiony()
{
    return program()->start();
}

TfrMain &okno()
{
    const bool dziala = uruchomiony();
    EXPECT_TRUE(dziala) << "the first start did not reach the main window:\n"
                        << qPrintable(program()->okna().join(u'\n'));
    // EXPECT_TRUE records the failure but lets the function go on. With no window to refer to, the
    // exception is what ends the test's body.
    if (!dziala)
        throw std::runtime_error("no main window");
    return *frMain;
}

MessageRecorder &komunikaty()
{
    // Starts the program if needed and throws when that fails, so the recorder dereferenced below
    // exists.
    okno();
    return *program()->komunikaty();
}

TxfmListaBazowa *otworz(const QStringList &sciezka)
{
    okno();
    if (QAction *a = akcjaMenu(sciezka)) {
        // Runs the action's handlers before it returns, so answers for a modal window it opens
        // must be queued before otworz() is called.
        a->trigger();
    } else if (QWidget *link = sciezka.size() == 2 ? linkPaska(sciezka[0], sciezka[1]) : nullptr) {
        QTest::mouseClick(link, Qt::LeftButton);
    } else {
        return nullptr;
    }
    QCoreApplication::processEvents();
    // This is the list of whichever tab is current once the events are handled, also when that tab
    // was already in front.
    return listaBiezacejZakladki();
}

bool nacisnij(QWidget *okno, const QString &przycisk)
{
    if (!okno)
        return false;
    // The object name has priority. A button found by name but hidden or disabled gives false,
    // without a search by caption.
    QAbstractButton *b = okno->findChild<QAbstractButton *>(przycisk);
    if (!b)
        for (QAbstractButton *k : okno->findChildren<QAbstractButton *>())
            if (k->isVisible() && bezOzdob(k->text()) == bezOzdob(przycisk)) {
                b = k;
                break;
            }
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    // A mouse click gives the button the focus first, which some windows' closing looks at.
    if (b->focusPolicy() & Qt::ClickFocus)
        b->setFocus(Qt::MouseFocusReason);
    b->click();
    QCoreApplication::processEvents();
    return true;
}

bool wybierz(QWidget *okno, const QString &akcja)
{
    if (!okno)
        return false;
    for (QAction *a : okno->findChildren<QAction *>())
        if ((a->objectName() == akcja || bezOzdob(a->text()) == bezOzdob(akcja)) && a->isVisible() && a->isEnabled()) {
            // Returns right after the trigger, since the handler may have deleted other actions of
            // the list being walked.
            a->trigger();
            QCoreApplication::processEvents();
            return true;
        }
    return false;
}

bool ustaw(QWidget *formularz, const Pola &pola)
{
    bool wszystkie = formularz != nullptr;
    for (const auto &[nazwa, wartosc] : pola) {
        auto *pole = formularz ? formularz->findChild<vyn::widgets::EditorWidget *>(nazwa) : nullptr;
        EXPECT_NE(pole, nullptr) << "no editor " << nazwa.toStdString();
        if (!pole) {
            wszystkie = false;
            // A missing editor does not stop the rest, so one run reports every missing name.
            continue;
        }
        pole->changeValue(wartosc);
        // Queued reactions to this value run before the next editor is set, so the order of the
        // fields matters when one depends on another.
        QCoreApplication::processEvents();
    }
    return wszystkie;
}

bool wypelnij(QWidget *formularz, const Pola &pola, const QString &zapisz)
{
    const bool ustawione = ustaw(formularz, pola);
    // Saving is tried even when an editor was missing; both results are taken before they are
    // joined, so neither step is skipped.
    const bool zapisany = nacisnij(formularz, zapisz);
    EXPECT_TRUE(zapisany) << "no button " << zapisz.toStdString();
    return ustawione && zapisany;
}

QList<Wiersz> wiersze(TxfmListaBazowa *lista)
{
    QList<Wiersz> wynik;
    if (!lista)
        return wynik;
    vyn::widgets::GridTableView *siatka = lista->tvMain;
    // The cells as drawn: through the column's delegate, which applies its display format.
    const auto *tabela = siatka->findChild<QAbstractItemView *>();
    const auto tekst = [&](int w, int k) {
        // The column's own delegate comes first, then the view's common one; without either, the
        // grid's own display text is used.
        const auto *d = tabela ? qobject_cast<const QStyledItemDelegate *>(tabela->itemDelegateForColumn(k)) : nullptr;
        if (!d && tabela)
            d = qobject_cast<const QStyledItemDelegate *>(tabela->itemDelegate());
        return d && tabela->model() ? d->displayText(tabela->model()->index(w, k).data(Qt::DisplayRole), QLocale())
                                    : siatka->displayText(w, k);
    };
    for (int w = 0; w < siatka->rowCount(); ++w) {
        if (!siatka->isDataRow(w))
            continue;
        Wiersz wiersz;
        for (int k = 0; k < siatka->columnCount(); ++k) {
            if (!siatka->isColumnVisible(k))
                continue;
            const vyn::widgets::GridColumnSpec kolumna = siatka->column(k);
            // The caption is the key, so of two visible columns with the same caption the later
            // one's text remains.
            wiersz.insert(kolumna.caption.isEmpty() ? kolumna.name : kolumna.caption, tekst(w, k));
        }
        wynik << wiersz;
    }
    return wynik;
}

QList<Wiersz> odswiezone(TxfmListaBazowa *lista)
{
    if (!lista)
        return {};
    lista->Refresh(lista->BiezaceId());
    QCoreApplication::processEvents();
    return wiersze(lista);
}

QStringList wierszeZBazy(const QString &sql, const QVariantList &parametry)
{
    QStringList wynik;
    // A new attachment for each call: its transaction starts after the program's latest commits
    // and cannot see what the program has not committed.
    vyn::fb::FbAttachment drugie;
    EXPECT_TRUE(drugie.attach(parametryBazy())) << qPrintable(drugie.lastError().toString());
    vyn::fb::FbTransaction tr(drugie);
    vyn::fb::FbStatement st(drugie);
    const bool dziala = st.prepare(tr, sql) && st.bindAll(parametry) && st.execute(tr);
    EXPECT_TRUE(dziala) << qPrintable(st.lastError().toString()) << "\n" << qPrintable(sql);
    // A refused query has only been recorded as a failure so far; the check keeps fetch() from
    // running on it and the result stays empty.
    while (dziala && st.fetch()) {
        QStringList kolumny;
        for (int k = 0; k < st.columnCount(); ++k)
            kolumny << st.text(k);
        wynik << kolumny.join(QStringLiteral(" | "));
    }
    tr.commit();
    return wynik;
}

bool wykonaj(const QString &sql, const QVariantList &parametry)
{
    vyn::fb::FbAttachment drugie;
    EXPECT_TRUE(drugie.attach(parametryBazy())) << qPrintable(drugie.lastError().toString());
    vyn::fb::FbTransaction tr(drugie);
    // The commit is tried only after the statement succeeded, and true means that both did.
    const bool zrobione = drugie.execute(tr, sql, parametry) && tr.commit();
    EXPECT_TRUE(zrobione) << qPrintable(drugie.lastError().toString()) << "\n" << qPrintable(sql);
    return zrobione;
}

QString towar(const QString &kod, int stawkaVat)
{
    wykonaj(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_JM, KONTROLUJ_STAN, FK_SVT_SPRZEDAZ, FK_SVT_ZAKUP) "
                       "VALUES (NEXT VALUE FOR G_PRD_ID, ?, ?, 1, 1, ?, ?)"),
        {kod, QString(QStringLiteral("Towar ") + kod), stawkaVat, stawkaVat});
    // The key is read back by the code, so each test needs a code of its own; with a repeated code
    // the first row found decides.
    return zBazy(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = ?"), {kod});
}

QString zBazy(const QString &sql, const QVariantList &parametry)
{
    const QStringList w = wierszeZBazy(sql, parametry);
    // Cuts the joined row at the first separator: "7 | A1" gives "7". A first value that itself
    // contains " | " is cut there too. No row gives an empty text.
    return w.isEmpty() ? QString() : w.front().section(QStringLiteral(" | "), 0, 0);
}

struct Log::Stan
{
    TvynLogLista lista;
};

Log::Log() : m_stan(std::make_unique<Stan>())
{
    IF->Log->Przekieruj(&m_stan->lista);
}

Log::~Log()
{
    // Runs before m_stan is destroyed, so the log does not keep a pointer to a dead list. It
    // passes null and not an earlier target, so use one Log at a time.
    IF->Log->Przekieruj(nullptr);
}

QStringList Log::bledy() const
{
    return m_stan->lista.Linie().filter(QStringLiteral("| ERROR |"));
}

struct Wydruk::Stan
{
    // Previews and prints share this list in the order they came: a preview followed by a print
    // leaves two reports, both counters at 1, and tekst() reads the printed one.
    std::vector<vyn::report::PreparedReport> raporty;
    int podgladow = 0;
    int wydrukow = 0;
    vyn::report::PreviewFunction poprzedniPodglad;
    vyn::report::PrintFunction poprzedniDruk;
};

Wydruk::Wydruk() : m_stan(std::make_unique<Stan>())
{
    // The functions below keep this raw pointer. It stays valid because the state is on the heap
    // and the destructor replaces the functions before the state goes.
    Stan *s = m_stan.get();
    s->poprzedniPodglad = vyn::report::setPreviewFunction([s](const vyn::report::PreparedReport &r, QWidget *) {
        s->raporty.push_back(r);
        ++s->podgladow;
    });
    s->poprzedniDruk =
        vyn::report::setPrintFunction([s](const vyn::report::PreparedReport &r, const vyn::report::PrintSettings &) {
            s->raporty.push_back(r);
            ++s->wydrukow;
            // Tells the program that the print succeeded, so it carries on as after a real one.
            return true;
        });
}

Wydruk::~Wydruk()
{
    // Puts back the functions found at construction, so nested objects must end in reverse order
    // of their making.
    vyn::report::setPreviewFunction(std::move(m_stan->poprzedniPodglad));
    vyn::report::setPrintFunction(std::move(m_stan->poprzedniDruk));
}

int Wydruk::podgladow() const
{
    return m_stan->podgladow;
}

int Wydruk::wydrukow() const
{
    return m_stan->wydrukow;
}

QString Wydruk::tekst(const QString &nazwaPliku) const
{
    if (m_stan->raporty.empty())
        return {};
    // Calls with the same name write the same file; give different names to keep several reports.
    const QString pdf = nazwaPliku + QStringLiteral(".pdf");
    QString blad;
    vyn::report::ReportExporter *pisarz = vyn::report::exporter(vyn::report::ExportPdf);
    EXPECT_TRUE(pisarz && pisarz->write(m_stan->raporty.back(), pdf, blad)) << qPrintable(blad);
    return vyn::test::pdfText(pdf);
}

TxfmListaBazowa *ramka(QWidget *okno)
{
    auto *lista = qobject_cast<TxfrLista *>(okno);
    return lista ? lista->RamkaAktywna : nullptr;
}

Okna &Okna::krok(const QString &klasa, Krok krok)
{
    // A second step for the same class replaces the first.
    m_kroki[klasa] = std::move(krok);
    return *this;
}

void Okna::przebieg(const QString &nazwa, const std::function<void()> &polecenie)
{
    m_okna.clear();
    DialogAnswers odpowiedzi;
    // More answers than any walk's command opens windows; the unused ones are left.
    for (int i = 0; i < 40; ++i)
        odpowiedzi.then([this, nazwa](QWidget *o) {
            // Lets the window finish its pending layout and painting before it is noted and
            // photographed.
            QCoreApplication::processEvents();
            TxfmListaBazowa *r = ramka(o);
            const QString klasa = QString::fromLatin1(r ? r->metaObject()->className() : o->metaObject()->className());
            m_okna << klasa + QStringLiteral(": ") + (r ? r->getTitle() : o->windowTitle());
            // The window is already in the notes, so numbering starts at 1: a run named "faktura"
            // gives "faktura_01_" and the class for its first window.
            zdjecie(o, QStringLiteral("%1_%2_%3").arg(nazwa).arg(m_okna.size(), 2, 10, QLatin1Char('0')).arg(klasa));
            // The step receives the window itself, even when it was chosen by the class of the
            // list frame inside.
            if (const auto it = m_kroki.find(klasa); it != m_kroki.end())
                it->second(o);
            else
                m_okna.back() += QStringLiteral(" (nieznane)");
        });
    // The answers work only while odpowiedzi lives, so the command must open its windows before it
    // returns or in the event handling that follows.
    polecenie();
    QCoreApplication::processEvents();
    m_nieodpowiedziane = odpowiedzi.unanswered();
}

void zdjecie(QWidget *okno, const QString &nazwa)
{
    if (okno)
        okno->grab().save(nazwa + QStringLiteral(".png"));
}

}   // namespace dzien
