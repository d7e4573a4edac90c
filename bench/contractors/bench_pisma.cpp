// SPDX-License-Identifier: GPL-3.0-or-later
// A letter made from a pattern of 50 one-page positions holding 500 variable markers: each
// position's document appended after the last block, the markers listed and the letter's
// variables completed against the database after every position (the 500 rows exist); and the
// preview's filling of the 500 markers with the letter's values read from the database.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "uAppInterface.h"
#include "uCtcRejestracja.h"
#include "uTrescPisma.h"
#include "ufmRtfEditor.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <QBuffer>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (pisma, pisma_zmienne) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("PISMA"), QStringLiteral("PISMA_ZMIENNE")});

constexpr int kPismo = 900001;
constexpr int kPozycji = 50;
constexpr int kZmiennychNaPozycje = 10;

// One page: 40 lines of text with the position's ten markers spread over them.
QByteArray pozycja(int numer)
{
    QString html = QStringLiteral("<html><body>");
    for (int linia = 0; linia < 40; ++linia) {
        html +=
            QStringLiteral("<p>Wiersz %1 pozycji %2: Zażółć gęślą jaźń, treść oferty handlowej.").arg(linia).arg(numer);
        if (linia % 4 == 0)
            html += QStringLiteral(" &lt;&lt;Z%1&gt;&gt;").arg(numer * kZmiennychNaPozycje + linia / 4 + 1);
        html += QStringLiteral("</p>");
    }
    return (html + QStringLiteral("</body></html>")).toUtf8();
}

const std::vector<QByteArray> &pozycje()
{
    static const std::vector<QByteArray> p = [] {
        std::vector<QByteArray> v;
        for (int i = 0; i < kPozycji; ++i)
            v.push_back(pozycja(i));
        return v;
    }();
    return p;
}

void zeWzoru(TfmRtfEditor &edytor)
{
    for (const QByteArray &p : pozycje()) {
        tresc_pisma::Dopisz(edytor, p);
        QStringList nazwy;
        edytor.GetVariablesList(nazwy);
        tresc_pisma::UzupelnijZmienne(nazwy, kPismo);
    }
}

void BM_PismoZeWzoru(benchmark::State &state)
{
    int zmiennych = 0;
    for (auto _ : state) {
        TfmRtfEditor edytor;
        zeWzoru(edytor);
        zmiennych = edytor.VariablesCount();
    }
    state.counters["markers"] = zmiennych;
}
BENCHMARK(BM_PismoZeWzoru)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PodgladZmienne(benchmark::State &state)
{
    TfmRtfEditor zrodlo;
    zeWzoru(zrodlo);
    QBuffer bufor;
    bufor.open(QIODevice::ReadWrite);
    zrodlo.GetDocStream(&bufor);
    const QByteArray dokument = bufor.data();
    TfmRtfEditor podglad;
    int zostalo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QBuffer kopia;
        kopia.setData(dokument);
        kopia.open(QIODevice::ReadOnly);
        podglad.SetDocStream(&kopia);
        state.ResumeTiming();
        podglad.EnableEdit();
        podglad.SetVariablesFromDb(kPismo);
        podglad.DisableEdit();
        zostalo = podglad.VariablesCount();
    }
    state.counters["markers_left"] = zostalo;
}
BENCHMARK(BM_PodgladZmienne)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, CtcTabelaRejestracji()); });
}
