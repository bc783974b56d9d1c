/*
 * Turns the run's traces, kill counts and past stages into column data kept for the accessors,
 * then has Draw size each chart's images from it.
 */
#include "game/ui/RunStatsPanel.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

namespace fm {

void RunStatsPanel::Show(const RunTrace& silver, const RunTrace& towerHp, const RunSummary& run,
                         const RunHistory& history) {
    _silver = ColumnsOf(silver.samples(), silverChart.columns.size());
    _towerHp = ColumnsOf(towerHp.samples(), towerHpChart.columns.size());
    std::vector<int> kills;
    for (SoldierType type : kClasses) {
        // A class with no entry in run.kills still adds its 0, so the columns stay in the order of
        // kClasses.
        int count = 0;
        for (const auto& [scorer, n] : run.kills) {
            if (scorer == type) count = n;
        }
        kills.push_back(count);
    }
    _kills = ColumnsOf(kills, killsChart.columns.size());
    std::vector<int> stages;
    for (const RunSummary& past : history.runs())
        stages.push_back(past.stage);
    _stages = ColumnsOf(stages, stagesChart.columns.size());

    Draw(silverChart, _silver);
    Draw(towerHpChart, _towerHp);
    Draw(killsChart, _kills);
    Draw(stagesChart, _stages);
}

void RunStatsPanel::Draw(const Chart& chart, const ChartColumns& data) {
    for (size_t i = 0; i < chart.columns.size(); ++i) {
        Image* column = chart.columns[i];
        if (!column) continue;
        // Columns beyond the data are hidden; five heights on eight images leave the last three
        // off.
        const bool shown = i < data.heights.size();
        column->gameObject().SetActive(shown);
        // A value of 0 still shows a sliver on the baseline, so an empty column reads as zero, not missing.
        if (auto* rect = column->gameObject().GetComponent<RectTransform>(); rect && shown)
            rect->size.y = std::max(2.0f, data.heights[i] * chart.height);
    }
    if (chart.topText) chart.topText->text = std::to_string(data.top);
}

} // namespace fm
