/*
 * Keeps the save banner in step with the record store. Update polls the store's state and problem
 * and the text language, and rebuilds the banner only when one of them differs from what was last
 * shown. Message puts the text together from the word tables: a headline, a reason where one is
 * known, and what happens next.
 */
#include "game/ui/SaveWarningScript.h"

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

#include "game/persistence/DataManager.h"
#include "game/ui/LocalizedText.h"

namespace fm {
namespace {

struct Words {
    std::string_view english;
    std::string_view korean;
};

std::string_view Pick(const Words& words, bool korean) {
    return korean ? words.korean : words.english;
}

// Why, one row per problem of the machine.
struct ProblemWords {
    StoreProblem problem;
    Words words;
};

constexpr ProblemWords kReasons[] = {
    {StoreProblem::diskFull, {"The disk is full.", "저장 공간이 부족합니다."}},
    {StoreProblem::readOnly, {"The data folder cannot be written.", "데이터 폴더에 쓸 수 없습니다."}},
    {StoreProblem::noFileHandles, {"Too many files are open.", "열린 파일이 너무 많습니다."}},
    {StoreProblem::failing, {"The disk refuses access.", "디스크에 접근할 수 없습니다."}},
};

constexpr Words kCannotSave = {"Progress cannot be saved", "진행 상황을 저장할 수 없습니다"};
constexpr Words kKeepsTrying = {"The game tries again at every save.", "저장할 때마다 다시 시도합니다."};
constexpr Words kCannotRead = {"Saved progress cannot be read", "저장된 진행 상황을 읽을 수 없습니다"};
constexpr Words kLeftAlone = {"Your save is left as it is; this session is not saved.",
                              "저장 파일은 그대로 두며, 이번 플레이는 저장되지 않습니다."};

} // namespace

std::string SaveWarningScript::Message(RecordStore::State state, StoreProblem problem, bool korean) {
    if (state == RecordStore::State::saving) return {};
    // notLoaded selects the pair of texts about reading; the other states that get this far select
    // the pair about saving.
    const bool unread = state == RecordStore::State::notLoaded;
    std::string text(Pick(unread ? kCannotRead : kCannotSave, korean));
    text += '\n';
    // A problem without a row, such as none, adds no reason, and the text is then two lines
    // instead of three.
    for (const ProblemWords& row : kReasons) {
        if (row.problem != problem) continue;
        text += Pick(row.words, korean);
        text += '\n';
    }
    text += Pick(unread ? kLeftAlone : kKeepsTrying, korean);
    return text;
}

void SaveWarningScript::Update() {
    if (!dataManager) return;
    const RecordStore& records = dataManager->recordStore();
    const RecordStore::State state = records.state();
    const StoreProblem problem = records.problem();
    const bool korean = LocalizedText::KoreanTexts();
    // The first call has to pass even when the store is saving without a problem and the texts are
    // English: those equal the members' starting values, and the panel would keep whatever state
    // the scene gave it.
    if (_shownOnce && state == _shownState && problem == _shownProblem && korean == _shownKorean) return;
    _shownOnce = true;
    _shownState = state;
    _shownProblem = problem;
    _shownKorean = korean;
    if (SaveWarningText) SaveWarningText->text = Message(state, problem, korean);
    if (SaveWarningPanel) SaveWarningPanel->SetActive(state != RecordStore::State::saving);
}

} // namespace fm
