#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

#include "game/data/Enums.h"
#include "game/data/RunHistory.h"

namespace fm {

class Image;
class Text;

// The charts of the run just played, opened from the reward screen: the silver and the tower's hit points
// over time, the kills of each class, and the stage reached over the last runs. Each chart is a row of
// column images standing on its baseline, with its largest value written over it.
class RunStatsPanel final : public Component {
public:
    struct Chart {
        std::vector<Image*> columns; // pivot at the bottom; their height shows the value
        float height = 0.0f;         // of a full column, in canvas units
        Text* topText = nullptr;     // the largest value
    };
    // The class order of the kills chart's columns.
    static constexpr SoldierType kClasses[] = {
        SoldierType::Gunner1, SoldierType::Sniper1, SoldierType::Bomb1, SoldierType::Repair1,
        SoldierType::Pistol1, SoldierType::Stone1,  SoldierType::Witch1};

    Chart silverChart;
    Chart towerHpChart;
    Chart killsChart;
    Chart stagesChart;

    void Show(const RunTrace& silver, const RunTrace& towerHp, const RunSummary& run,
              const RunHistory& history);

    // What each chart shows, as the columns' data (for the automation mode and tests).
    const ChartColumns& silverColumns() const { return _silver; }
    const ChartColumns& towerHpColumns() const { return _towerHp; }
    const ChartColumns& killsColumns() const { return _kills; }
    const ChartColumns& stagesColumns() const { return _stages; }

private:
    static void Draw(const Chart& chart, const ChartColumns& data);

    ChartColumns _silver, _towerHp, _kills, _stages;
};

} // namespace fm
