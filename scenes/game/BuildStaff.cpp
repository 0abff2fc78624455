#include "scenes/game/GameSceneParts.h"
#include "staff/ManagerKaryawanKopi.h"
#include "staff/ManagerKaryawanSecurity.h"
#include "staff/ManagerKaryawanTisu.h"

namespace scenes {

using namespace engine;

void BuildStaff(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    // The dispatchers register with the other services, before the save load.
    scene.SetExecutionOrder<ManagerKaryawanKopi>(ManagerKaryawanKopi::kExecutionOrder);
    scene.SetExecutionOrder<ManagerKaryawanSecurity>(ManagerKaryawanSecurity::kExecutionOrder);
    scene.SetExecutionOrder<ManagerKaryawanTisu>(ManagerKaryawanTisu::kExecutionOrder);
    GameObject& staff = scene.CreateObject("Karyawan");
    scene.CreateObject("ManagerKaryawanKopi", &staff.transform()).AddComponent<ManagerKaryawanKopi>();
    scene.CreateObject("ManagerKaryawanSecurity", &staff.transform()).AddComponent<ManagerKaryawanSecurity>();
    scene.CreateObject("ManagerKaryawanTisu", &staff.transform()).AddComponent<ManagerKaryawanTisu>();
}

} // namespace scenes
