#pragma once
// What the save manager needs from the objectives: the hand-over of their live done flags to the
// saved list, made before every save.
class IObjektifSave {
public:
    virtual ~IObjektifSave() = default;
    virtual void KetikaSaveObjektif() = 0;
};
