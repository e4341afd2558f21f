#pragma once

class TMainForm;

// Names and descriptions that screen readers speak for controls whose
// captions say too little or nothing.
void describeForAssistiveTools(TMainForm& form);
