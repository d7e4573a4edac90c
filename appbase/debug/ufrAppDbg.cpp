// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrAppDbg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the floating debug window: a strip of buttons above two text panes, one for plain
// messages and one for SQL. Lines arrive through WpiszText and WpiszSql, which append them to
// their pane after linie has evened out the line breaks. The panes are the only store of the
// trace, so saving writes what they hold at that moment and clearing drops it. Rolling up and
// unrolling hide and show the panes while changing the window's height by theirs, and the two
// handlers rely on being called in turn.
QString sciezka(const std::map<QString, QString> *sciezki, const QString &klucz)
{
    if (!sciezki)
        return QString();
    const auto it = sciezki->find(klucz);
    return it == sciezki->end() ? QString() : it->second;
}

QToolButton *przycisk(QWidget *parent, const QString &nazwa, QStyle::StandardPixmap ikona, const QString &podpowiedz)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(nazwa);
    b->setIcon(parent->style()->standardIcon(ikona));
    b->setToolTip(podpowiedz);
    b->setAutoRaise(true);
    return b;
}

// Created without a parent; addTab later gives it to the tab widget, which then deletes it.
// Wrapping is off so that a long statement stays on one row.
QPlainTextEdit *memo(const QString &nazwa)
{
    auto *m = new QPlainTextEdit;
    m->setObjectName(nazwa);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// A memo line as one or more lines of the pane: CR LF inside the text breaks it.
QString linie(QString tekst)
{
    // Done before the chop, so that a final CR LF counts as one character. One trailing break is
    // dropped because appendPlainText starts a new line itself: "A = 1 \r\nB = 2 \r\n" gives two
    // rows and no blank third.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (tekst.endsWith(u'\n'))
        tekst.chop(1);
    return tekst;
}

// Replaces the file as a whole. QSaveFile writes to a temporary file, and the old contents stay
// until commit succeeds.
bool zapisz(const QString &plik, const QString &tekst)
{
    if (plik.isEmpty())
        return false;
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Set before the text is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);   // the program's own file
    // An empty pane gives an empty file, not one with a lone line break.
    const QByteArray dane = tekst.isEmpty() ? QByteArray() : (tekst + u'\n').toUtf8();
    // A short write skips commit, and the unfinished file is then discarded.
    return f.write(dane) == dane.size() && f.commit();
}

}   // namespace

TfrAppDbg::TfrAppDbg(QWidget *owner, const std::map<QString, QString> *sciezki)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint),
      m_sciezkaText(sciezka(sciezki, QStringLiteral("TEXT_LOG_PATH"))),
      m_sciezkaSql(sciezka(sciezki, QStringLiteral("SQL_LOG_PATH")))
{
    setObjectName(QStringLiteral("frAppDbg"));
    setWindowTitle(QStringLiteral("TARVO - DEBUGGER"));
    resize(514, 287);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    auto *tytul = new QFrame(this);
    tytul->setObjectName(QStringLiteral("paTitle"));
    tytul->setFixedHeight(24);
    paTitle = tytul;
    sbDodaj = przycisk(paTitle, QStringLiteral("sbDodaj"), QStyle::SP_DialogSaveButton,
                       QStringLiteral("Zapisz informacje do pliku"));
    sbCzysc = przycisk(paTitle, QStringLiteral("sbCzysc"), QStyle::SP_DialogResetButton,
                       QStringLiteral("Wyczyść komunikaty"));
    sbRozwin = przycisk(paTitle, QStringLiteral("sbRozwin"), QStyle::SP_TitleBarUnshadeButton, QString());
    sbZwin = przycisk(paTitle, QStringLiteral("sbZwin"), QStyle::SP_TitleBarShadeButton, QString());
    sbKolumny = przycisk(paTitle, QStringLiteral("sbKolumny"), QStyle::SP_TitleBarCloseButton,
                         QStringLiteral("Pokaż/ukryj kolumny"));
    auto *bvl1 = new QFrame(paTitle);
    bvl1->setObjectName(QStringLiteral("bvl1"));
    bvl1->setFrameShape(QFrame::VLine);
    bvl1->setFrameShadow(QFrame::Sunken);

    auto *pasek = new QHBoxLayout(paTitle);
    pasek->setContentsMargins(0, 0, 0, 0);
    pasek->setSpacing(2);
    pasek->addWidget(sbDodaj);
    pasek->addWidget(bvl1);
    pasek->addWidget(sbCzysc);
    // Pushes the buttons added after it to the right edge.
    pasek->addStretch();
    pasek->addWidget(sbRozwin);
    pasek->addWidget(sbZwin);
    pasek->addWidget(sbKolumny);

    pcDbg = new QTabWidget(this);
    pcDbg->setObjectName(QStringLiteral("pcDbg"));
    meDebug = memo(QStringLiteral("meDebug"));
    meDebug->setPlainText(QStringLiteral("Test kodu"));
    meSql = memo(QStringLiteral("meSql"));
    pcDbg->addTab(meDebug, QStringLiteral("  Text  "));
    pcDbg->addTab(meSql, QStringLiteral("  Sql  "));
    pcDbg->widget(0)->setObjectName(QStringLiteral("tsText"));
    pcDbg->widget(1)->setObjectName(QStringLiteral("tsSql"));
    // The SQL pane is in front when the window opens.
    pcDbg->setCurrentIndex(1);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(paTitle);
    uklad->addWidget(pcDbg);

    // The window starts unrolled. Just one of the two buttons is enabled at a time, which keeps
    // sbZwinClick and sbRozwinClick alternating.
    sbZwin->setEnabled(true);
    sbRozwin->setEnabled(false);
    connect(sbDodaj, &QToolButton::clicked, this, &TfrAppDbg::sbDodajClick);
    connect(sbCzysc, &QToolButton::clicked, this, &TfrAppDbg::sbCzyscClick);
    connect(sbKolumny, &QToolButton::clicked, this, &TfrAppDbg::sbKolumnyClick);
    connect(sbZwin, &QToolButton::clicked, this, &TfrAppDbg::sbZwinClick);
    connect(sbRozwin, &QToolButton::clicked, this, &TfrAppDbg::sbRozwinClick);
}

TfrAppDbg::~TfrAppDbg() = default;

void TfrAppDbg::WpiszText(const QString &tekst)
{
    meDebug->appendPlainText(linie(tekst));
}

void TfrAppDbg::WpiszSql(const QString &tekst)
{
    meSql->appendPlainText(linie(tekst));
}

void TfrAppDbg::WyczyscText()
{
    meDebug->clear();
}

void TfrAppDbg::WyczyscSql()
{
    meSql->clear();
}

// Runs on each show, so a window moved by the user and then hidden returns to the corner when
// shown again.
void TfrAppDbg::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TfrAppDbg::FormShow()
{
    // The bottom-right corner of the desktop.
    if (const QScreen *ekran = screen()) {
        const QRect pulpit = ekran->geometry();
        // Uses the current size: 514 by 287 on a 1920 by 1080 screen goes to x = 1920 - 514 - 10 =
        // 1396 and y = 1080 - 287 - 50 = 743.
        move(pulpit.width() - width() - 10, pulpit.height() - height() - 50);
    }
}

// The panes are saved independently, so an empty path for one does not stop the other.
void TfrAppDbg::sbDodajClick()
{
    zapisz(m_sciezkaText, meDebug->toPlainText());
    zapisz(m_sciezkaSql, meSql->toPlainText());
}

void TfrAppDbg::sbCzyscClick()
{
    WyczyscSql();
    WyczyscText();
}

void TfrAppDbg::sbKolumnyClick()
{
    // Hides without destroying: the panes keep their text and still take new lines.
    hide();
}

void TfrAppDbg::sbZwinClick()
{
    sbZwin->setEnabled(false);
    sbRozwin->setEnabled(true);
    // Read while the panes are still laid out. At the starting size they take 287 - 24 = 263, so
    // the window shrinks to the 24 of the title strip.
    const int wysokosc = pcDbg->height();
    pcDbg->hide();
    resize(width(), height() - wysokosc);
}

void TfrAppDbg::sbRozwinClick()
{
    sbZwin->setEnabled(true);
    sbRozwin->setEnabled(false);
    // The hidden panes still report the height they had, so 24 + 263 gives 287 again. The room is
    // made before they are shown.
    resize(width(), height() + pcDbg->height());
    pcDbg->show();
}
