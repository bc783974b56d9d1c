#pragma once

namespace fm {

class GameObject;

// A repairer as the data owner directs it: to a defence-tower slot that still needs building, or, with
// nothing left to build, back to the repair point by the tower; and, once its slot is finished, back to the
// tower's service (InitRepairData) before it is sent on. The battle's soldiers implement it.
class RepairWorker {
public:
    virtual void SetRepairData(GameObject& repairTarget, int tN) = 0;
    virtual void CompleteBuild() = 0;
    virtual void ParkAtRepairPoint() = 0;
    virtual void InitRepairData() = 0;

protected:
    ~RepairWorker() = default;
};

} // namespace fm
